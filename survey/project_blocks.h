// Reading and writing the blocks of a project file: the state of one load or save that
// the block actions of the survey, model, frame and result groups share.
#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/farray.h"
#include "support/tagged_block_file.h"
#include "survey/project_data.h"

// How a block action ended. A block that contradicts the file's structure (an array
// before the block that sizes it, a shot that does not exist) ends the load like a read
// error: its data have no safe place to go.
enum class BlockResult { Ok, ReadError, AllocError };

class ProjectLoad {
  public:
    ProjectLoad(int handle, std::int64_t fileSize, ProjectData& objects, const ProjectFileServices& services,
                std::string fileTitle);

    ProjectData& objects;
    const ProjectFileServices& services;
    BlockHeader header;    // the block being read
    std::string fileTitle; // the file's name without folder and extension
    std::int32_t pickCapacity = 0;
    bool mainHeadRead = false; // a "MAINHEAD" of this file has reset the project
    bool xyValuesRead = false;
    bool compositeSized = false;
    bool averagedSized = false;
    bool interceptsSized = false;
    // Per shot (by index), which of its twelve per-pick arrays hold values yet (bit k for
    // the k-th array in ForEachPickArray order): they are made without clearing, since the
    // file's blocks fill them, and the ones no block filled are cleared at the end.
    std::vector<std::uint16_t> pickArraysSet;
    // One block for the per-pick arrays of every shot of the file, made with its
    // "MAINHEAD": a few allocations a load instead of twelve a shot.
    ArenaRef pickArena;

    int Handle() const { return handle_; }

    // Reads the payload into the first capacity bytes of destination, skipping the rest;
    // a shorter payload fills only its first bytes.
    BlockResult Read(void* destination, std::int64_t capacity);
    template <typename T> BlockResult ReadValue(T& value) { return Read(&value, sizeof value); }
    // Reads the payload into an array from its first element. An array that does not
    // exist takes only an empty payload.
    template <typename T, int R> BlockResult ReadArray(FArray<T, R>& array)
    {
        if (!array.Allocated())
            return header.nbytes == 0 ? BlockResult::Ok : BlockResult::ReadError;
        return Read(array.data(), static_cast<std::int64_t>(array.ByteSize()));
    }
    BlockResult Skip();

    // Makes an array with extents (negative ones count as 0) from counts the file gave,
    // refusing sizes that no project of this file's length can need.
    template <typename T, int R, typename... E> bool Make(FArray<T, R>& array, E... extents)
    {
        const std::int64_t e[] = {static_cast<std::int64_t>(extents)...};
        std::array<FBounds, R> bounds{};
        std::int64_t total = 1;
        for (int d = 0; d < R; ++d) {
            const std::int64_t n = e[d] > 0 ? e[d] : 0;
            if (n > std::numeric_limits<std::int32_t>::max())
                return false;
            total = SaturatingProduct(total, n);
            bounds[d] = FBounds{1, static_cast<int>(n)};
        }
        return Reserve(SaturatingProduct(total, sizeof(T))) && array.AllocateBounds(bounds);
    }
    // As Make, with the elements left unset, for a per-pick array the file's blocks fill
    // next; its storage comes from pickArena.
    template <typename T> bool MakePickArray(FArray<T>& array, std::int64_t extent)
    {
        const std::int64_t n = extent > 0 ? extent : 0;
        if (n > std::numeric_limits<std::int32_t>::max() || !Reserve(SaturatingProduct(n, sizeof(T))))
            return false;
        return array.AllocateForOverwriteIn(pickArena, static_cast<int>(n));
    }
    // An array indexed 0..hi (hi < 0: empty).
    template <typename T> bool MakeFromZero(FArray<T>& array, std::int64_t hi)
    {
        const std::int64_t n = hi + 1 > 0 ? hi + 1 : 0;
        if (n > std::numeric_limits<std::int32_t>::max() || !Reserve(SaturatingProduct(n, sizeof(T))))
            return false;
        return array.AllocateBounds({FBounds{0, static_cast<int>(n - 1)}});
    }
    // Takes bytes from the load's allocation allowance; false when it is spent.
    bool Reserve(std::int64_t bytes);
    // Whether the allowance still holds bytes, without taking them.
    bool CanReserve(std::int64_t bytes) const { return bytes >= 0 && bytes <= allowance_; }

    static std::int64_t SaturatingProduct(std::int64_t a, std::int64_t b)
    {
        constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
        if (a <= 0 || b <= 0)
            return 0;
        return a > kMax / b ? kMax : a * b;
    }
    static std::int64_t SaturatingSum(std::int64_t a, std::int64_t b)
    {
        constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
        return a > kMax - b ? kMax : a + b;
    }

  private:
    int handle_;
    std::int64_t allowance_;
};

class ProjectSave {
  public:
    explicit ProjectSave(int handle) : handle_(handle) {}

    std::string tag; // the block being written, for the error message

    // Writes one block; false (and nothing more is written) after a short write. The tags
    // are the block table's, which live as long as the program.
    bool Write(const char* blockTag, std::int32_t version, std::int32_t index, const void* data,
               std::int64_t nbytes);
    // Writes the first count elements of an array (count <= its size).
    template <typename T, int R>
    bool WriteArray(const char* blockTag, const FArray<T, R>& array, std::int64_t count,
                    std::int32_t index = 0)
    {
        if (count < 0 || static_cast<std::size_t>(count) > array.size())
            return Fail(blockTag);
        return Write(blockTag, 1, index, array.data(), count * static_cast<std::int64_t>(sizeof(T)));
    }
    template <typename T> bool WriteValue(const char* blockTag, const T& value)
    {
        return Write(blockTag, 1, 0, &value, sizeof value);
    }
    bool WriteEnd();
    // Writes what the handle still holds; after a short write, false with tag naming the
    // block the file's write stopped in.
    bool Flush();
    bool Failed() const { return failed_; }
    // The failure was the file system's (a short write), not an inconsistent project.
    bool ShortWrite() const { return shortWrite_; }

  private:
    bool Fail(const char* blockTag);
    // After a short write: tag becomes the block the file's write stopped in.
    bool FailShort();
    void NoteStart(const char* blockTag);
    int handle_;
    bool failed_ = false;
    bool shortWrite_ = false;
    std::vector<std::pair<std::int64_t, const char*>> starts_; // each block's first byte
};

// The block table of the project file, one row per tag in file order: how the reader
// takes the block and how the writer makes it. The table is kept in groups, one per
// project_*_blocks.cpp file.
struct BlockAction {
    const char* tag;
    bool versionOneOnly; // other versions are skipped with the new-version message
    BlockResult (*read)(ProjectLoad& load);
    // Writes the block when the project holds it (shot: the shot of a per-shot block, else
    // 0); true also when the block is not due. nullptr: the block is read but never written.
    bool (*write)(ProjectSave& save, const ProjectData& project, const char* tag, std::int32_t shot);
    bool perShot = false; // written for every shot in turn, each with its shot's index
    bool frame = false;   // a graph frame: taken before the file's "MAINHEAD" too
};
using BlockTable = std::span<const BlockAction>;

BlockTable SurveyBlocks();
BlockTable ModelBlocks();
BlockTable FrameAndBoreholeBlocks();
BlockTable ResultBlocks();
BlockTable LabelBlocks();
// The groups in file order.
std::array<BlockTable, 5> ProjectBlockTables();

// The row of a tag (its characters, blank-padded to 8 as the file holds them), or nullptr.
const BlockAction* FindBlockAction(std::string_view tag);

// Finds the rows of a file's blocks one after the other. Blocks mostly come in the
// table's order (a shot's run of per-pick blocks), so the search starts at the row after
// the last one found.
class BlockActionFinder {
  public:
    // The row of a tag's key (see TagKey), or nullptr.
    const BlockAction* Find(std::uint64_t key);

  private:
    std::size_t next_ = 0;
};

// A graph frame's 144 stored bytes, read (its words checked, see RepairFrameWords) and
// written.
BlockResult ReadFrameBlock(ProjectLoad& load, GraphFrame& frame);
bool WriteFrameBlock(ProjectSave& save, const char* tag, const GraphFrame& frame);

// Writes the rows of a group in order; a run of per-shot rows is written shot after shot.
// False after a failed write.
bool WriteBlockTable(ProjectSave& save, const ProjectData& project, BlockTable table);

// Clears the per-pick arrays that no block of the file filled (see pickArraysSet).
void ClearUnsetPickArrays(ProjectLoad& load);

// The whole of a load after the file is open: magic, block loop, after-load steps and
// every message but the one for a file that is not a project file (NotProject); a
// refused load shows one box, naming path. The file's title names the project.
enum class LoadEnd { Complete, NotProject, Failed };
LoadEnd ReadProjectBlocks(int handle, ProjectData& objects, const ProjectFileServices& services,
                          const std::string& fileTitle, const std::string& path);

// The whole of a save into an open, empty file, path. False after a short write, whose
// message (with the system's reason) has been shown.
bool WriteProjectBlocks(int handle, const ProjectData& objects, const std::string& path);

// A byte position as the messages show it: right-aligned in 8, asterisks when wider.
std::string PositionText(std::int64_t position);
