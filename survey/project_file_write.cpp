// The write sequence of the project file: the blocks in file order, then the end block.
#include "kit/kit_files.h"
#include "support/binary_file.h"
#include "support/message_boxes.h"
#include "survey/project_blocks.h"

bool WriteProjectBlocks(int handle, const ProjectData& objects, const std::string& path)
{
    ProjectSave save(handle);
    save.tag = "Kestrail";
    const bool magic = BinWriteChars(handle, "Kestrail", 8) == 0;
    bool ok = magic;
    for (const BlockTable table : ProjectBlockTables())
        ok = ok && WriteBlockTable(save, objects, table);
    ok = ok && save.WriteEnd() && save.Flush();
    if (ok)
        return true;
    std::int64_t position = 0;
    BinSkip(handle, 0, position);
    std::string tag = save.tag;
    tag.resize(8, ' ');
    // The second number is the status of turning the position into text, always 0.
    ShowInfo("WRITE ERROR AT BYTE " + PositionText(position) + ": " + PositionText(0) +
             "\r\n WHILE WRITING " + tag + "\r\n" + path +
             (!magic || save.ShortWrite() ? ": " + IFileLastError() : std::string()));
    return false;
}
