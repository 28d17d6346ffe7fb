// The tagged block file: an 8-byte magic, then blocks of a 20-byte header (tag blank-padded
// to 8 characters, version, index, byte count) and their data, closed by "ENDFILE ".
// The magic, the tags and the payloads belong to the file that uses the container.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

inline constexpr char kEndFileTag[] = "ENDFILE ";
// A block header's size: tag, version, index and byte count.
inline constexpr std::int64_t kBlockHeaderBytes = 20;

// A tag's 8 characters, blank-padded as the file holds them, as one number: tags are
// compared and looked up once for every block of a file. 0 for a tag longer than 8.
constexpr std::uint64_t TagKey(std::string_view tag)
{
    if (tag.size() > 8)
        return 0;
    std::uint64_t key = 0;
    if (!std::is_constant_evaluated() && tag.size() == 8) {
        static_assert(std::endian::native == std::endian::little, "the same number as below");
        std::memcpy(&key, tag.data(), 8);
        return key;
    }
    for (std::size_t i = 0; i < 8; ++i)
        key |= std::uint64_t{static_cast<unsigned char>(i < tag.size() ? tag[i] : ' ')} << (8 * i);
    return key;
}

// A tag read from a file as a message shows it: printable ASCII as it is, every other
// byte as \xNN (a damaged tag may hold a NUL, which would end the message).
std::string ShownTag(std::string_view tag);

struct BlockHeader {
    std::string tag; // always 8 characters after a successful read
    std::int32_t version = 0;
    std::int32_t index = 0;
    std::int32_t nbytes = 0;
};

// Reads the 8-byte magic; true when it is exactly the expected one.
bool ReadFileMagic(int handle, const std::string& magic);

// Reads the next block header. 0 on success; -1 when the file ends before a whole header
// (a file without "ENDFILE " ends this way) or when the byte count is negative or runs
// past the end of the file, so that no caller sizes anything by a damaged count.
int ReadBlockHeader(int handle, BlockHeader& header);

// Reads a payload of nbytes into a destination that holds capacity bytes: never more
// than the destination holds, the rest of the payload skipped; a shorter payload leaves
// the rest of the destination as it was. 0 on success, -1 on a short read or failed skip.
int ReadBlockData(int handle, void* destination, std::int64_t capacity, std::int32_t nbytes);

// Moves past a payload of nbytes (a block the reader does not take). 0 or -1.
int SkipBlockData(int handle, std::int32_t nbytes);

// Writes one block: header and payload. Returns the first shortfall, else 0.
std::int64_t WriteBlock(int handle, const std::string& tag, std::int32_t version, std::int32_t index,
                        const void* data, std::int32_t nbytes);

// Writes the closing block "ENDFILE ", version 1, index 0, no data.
std::int64_t WriteEndBlock(int handle);
