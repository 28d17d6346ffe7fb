// The rows of saves in shared folders, each saved in runs of the real program by the row's
// savers as real users under their own masks, the users of the rows in the user database
// the program sees: the project saved over the row's file and the SEG-2 and DXF exports
// over theirs each end as the row says, and nobody but the saver may do more with them
// than before. Root's save over a file planted in a sticky folder is among them, and a
// row that asks for it is saved where /proc is not mounted.
#include <gtest/gtest.h>

#include "resources/command_ids.h"

#include "real_access.h"
#include "shared_folder_rows.h"
#include "shared_folder_run.h"
#include "user_database.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The files a run replaces in a row's folder, each made there as the row's file: the
// project saved over team.kvq (Save As), a SEG-2 export and a DXF drawing.
const char* const kRowFiles[] = {"team.kvq", "shot.sg2", "view.DXF"};

ProgramUser ProgramUserOf(const RowSaver& saver, const fs::path& database)
{
    return {RealId(saver.user), RealId(saver.group), RealGroups(saver.groups), saver.mask, database.string()};
}

// The saves of one run of the program: the rows one saver saves at the same turn, with
// /proc or without. Rows do not share files, so that one run may save several and the
// runs stay few.
struct RowRun {
    RowSaver saver;
    bool withoutProc;
    std::vector<std::size_t> rows;
};

// The runs of a turn (0: the first save of every row), none once no row has that many.
std::vector<RowRun> RunsOfTurn(std::size_t turn)
{
    std::vector<RowRun> runs;
    const std::vector<SharedFolderRow>& rows = SharedFolderRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (turn >= rows[i].savers.size())
            continue;
        const RowSaver& saver = rows[i].savers[turn];
        const auto run = std::find_if(runs.begin(), runs.end(), [&](const RowRun& r) {
            return r.saver == saver && r.withoutProc == rows[i].withoutProc;
        });
        if (run == runs.end())
            runs.push_back({saver, rows[i].withoutProc, {i}});
        else
            run->rows.push_back(i);
    }
    return runs;
}

} // namespace

// Every row, turn by turn: before the first save and after each turn's saves the system
// is asked what every user of the rows may do with each file, and each save is checked
// against what the row says.
TEST_F(SharedFolderRun, EveryRowSavedByTheProgramAsItsUsersEndsAsTheRowSays)
{
    const std::vector<SharedFolderRow>& rows = SharedFolderRows();
    const fs::path database = dir / "users";
    if (!WriteUserDatabase(database))
        GTEST_SKIP() << "the rows' users cannot be written into a user database";
    const auto folderOf = [&](std::size_t row) { return dir / ("row " + std::string(rows[row].what, 1)); };
    std::vector<fs::path> files;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const char* name : kRowFiles) {
            files.push_back(folderOf(i) / name);
            if (!MakeRow(rows[i], folderOf(i), files.back()))
                GTEST_SKIP() << "this file system keeps no access lists";
        }
    // What the users of the rows may do with each file, in files' order.
    std::vector<std::vector<RealRights>> before = RowUsersRights(files);

    for (std::size_t turn = 0;; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn + 1));
        const std::vector<RowRun> runs = RunsOfTurn(turn);
        if (runs.empty())
            break;
        for (const RowRun& r : runs) {
            SCOPED_TRACE("run of " + std::to_string(r.saver.user) + (r.withoutProc ? " without /proc" : ""));
            const ProgramUser user = ProgramUserOf(r.saver, database);
            // The saver's own copy of the example, loaded and saved as each row's file.
            const fs::path home = HomeOf(dir, user);
            if (!fs::exists(home / kProject)) {
                CopyExample(home);
                for (const auto& entry : fs::directory_iterator(home))
                    Own(entry.path(), user.uid, user.gid);
            }
            std::vector<fs::path> folders;
            std::vector<std::string> saves;
            for (const std::size_t i : r.rows) {
                folders.push_back(folderOf(i));
                saves.push_back(Command(kCmdSaveAs));
                saves.push_back("file " + (folderOf(i) / kRowFiles[0]).string());
            }
            const std::vector<std::string> script = SaveAndExportScript(folders, saves);
            const std::vector<std::string> args = {(home / kProject).string()};
            const ProgramOutcome run = r.withoutProc
                                           ? RunProgramAsWithoutProc(user, home.string(), script, args)
                                           : RunProgramAs(user, home.string(), script, args);
            if (run.code == 124)
                GTEST_SKIP()
                    << "the user database or a system without /proc cannot be arranged for the program";
            EXPECT_EQ(run.code, 0) << run.raw;
            EXPECT_EQ(Complaints(run), std::vector<std::string>{}) << run.raw;
        }

        const std::vector<std::vector<RealRights>> after = RowUsersRights(files);
        for (std::size_t f = 0; f < files.size(); ++f) {
            const SharedFolderRow& row = rows[f / std::size(kRowFiles)];
            if (turn >= row.savers.size())
                continue;
            const uid_t saver = row.savers[turn].user;
            SCOPED_TRACE(std::string(row.what) + ", " + files[f].filename().string() + ", saved by " +
                         std::to_string(saver));
            EXPECT_EQ(Lstat(files[f]).st_uid, RealId(saver)) << "not replaced";
            if (turn == 0) {
                EXPECT_EQ(RowShown(files[f]), row.saved);
            }
            EXPECT_EQ(RowSaveFaults(row, saver, before[f], after[f]), std::vector<std::string>{});
        }
        before = after;
    }
}
