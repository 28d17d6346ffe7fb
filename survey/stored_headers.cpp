/*
 * Converts the Spread header and a shot header to and from fixed byte images. One walk per header
 * names the fields in stored order. It is run with ImageWriter to fill an image from a const
 * record, and with ImageReader to set the record's fields from an image. Numbers are copied as
 * four raw bytes in memory order, which the assertion below requires to be little-endian.
 */
#include "survey/stored_headers.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

static_assert(std::endian::native == std::endian::little, "stored headers are written as they lie in memory");

namespace {

// Walks an image field by field in stored order.
class ImageWriter {
  public:
    explicit ImageWriter(unsigned char* bytes) : at_(bytes) {}
    void Int(std::int32_t v) { Raw(&v, 4); }
    void Real(float v) { Raw(&v, 4); }
    // True is stored as the all-ones word -1, false as 0.
    void Logical(bool v) { Int(v ? -1 : 0); }
    // Longer text is cut at width and shorter text is padded with blanks, so the cursor always
    // advances exactly width bytes: "ab" at width 8 takes "ab" plus six blanks.
    void Text(const std::string& s, std::size_t width)
    {
        const std::size_t n = s.size() < width ? s.size() : width;
        std::memcpy(at_, s.data(), n);
        std::memset(at_ + n, ' ', width - n);
        at_ += width;
    }

  private:
    void Raw(const void* v, std::size_t n)
    {
        std::memcpy(at_, v, n);
        at_ += n;
    }
    unsigned char* at_;
};

class ImageReader {
  public:
    explicit ImageReader(const unsigned char* bytes) : at_(bytes) {}
    void Int(std::int32_t& v) { Raw(&v, 4); }
    void Real(float& v) { Raw(&v, 4); }
    // Only the low bit is tested, so both -1 and 1 read as true and 0 or 2 as false.
    void Logical(bool& v)
    {
        std::int32_t w;
        Int(w);
        v = (w & 1) != 0;
    }
    // Trailing blanks are padding; everything before them is kept byte for byte.
    void Text(std::string& s, std::size_t width)
    {
        std::size_t n = width;
        // A path is mostly padding: whole words of blanks first.
        while (n >= 8 && std::memcmp(at_ + n - 8, "        ", 8) == 0)
            n -= 8;
        // Drops the remaining blanks one by one: "NAME" with 28 blanks at width 32 loses 24 in the
        // word loop (n = 8), then 4 here (n = 4). Text that ended in blanks before storing loses
        // them on reading.
        while (n > 0 && at_[n - 1] == ' ')
            --n;
        s.assign(reinterpret_cast<const char*>(at_), n);
        at_ += width;
    }

  private:
    void Raw(void* v, std::size_t n)
    {
        std::memcpy(v, at_, n);
        at_ += n;
    }
    const unsigned char* at_;
};

// One field list serves both directions, so the two cannot drift apart.
template <typename Walker, typename S> void WalkSpreadHeader(Walker& w, S& s)
{
    // The widths must add up to kSpreadHeaderBytes, since neither walker checks its bounds: 32 +
    // twelve 4-byte numbers + two logicals + 8 + six reals = 32 + 48 + 8 + 8 + 24 = 120.
    w.Text(s.projectName, kProjectNameBytes);
    w.Int(s.shotCount);
    w.Int(s.pickCapacity);
    w.Real(s.rmsError);
    w.Real(s.averageError);
    w.Real(s.stationSpacing);
    w.Real(s.lineStart);
    w.Real(s.lineEnd);
    w.Int(s.layerCount);
    w.Int(s.shotPositionCount);
    w.Int(s.receiverPositionCount);
    w.Int(s.reserved);
    w.Int(s.gatherCapacity);
    w.Logical(s.layersMade);
    w.Logical(s.recipCubesInUse);
    w.Text(s.unitCaption, kUnitCaptionBytes);
    w.Real(s.easting1);
    w.Real(s.northing1);
    w.Real(s.tieDistance);
    w.Real(s.azimuth);
    w.Real(s.easting2);
    w.Real(s.northing2);
}

template <typename Walker, typename S> void WalkShotHeader(Walker& w, S& s)
{
    // Field order and widths here are the stored layout; inserting or reordering a field shifts
    // every later one in existing images.
    w.Int(s.pickCount);
    w.Real(s.shotInline);
    w.Real(s.shotOffline);
    w.Real(s.shotDepth);
    w.Real(s.upholeTime);
    w.Int(s.shotNumber);
    w.Real(s.fileShotInline);
    w.Real(s.fileShotOffline);
    w.Real(s.firstReceiverInline);
    w.Real(s.firstReceiverOffline);
    w.Real(s.lastReceiverInline);
    w.Real(s.lastReceiverOffline);
    w.Text(s.tracePath, kTracePathBytes);
    w.Int(s.recordNumber);
    w.Real(s.smallestPick);
    w.Real(s.largestPick);
    w.Real(s.shotElevation);
    w.Real(s.receiverSpacing);
    w.Int(s.traceKind);
    w.Logical(s.hidden);
    w.Real(s.delay);
    w.Real(s.plannedSpacing);
    w.Real(s.plannedLength);
    w.Int(s.importFormat);
    w.Logical(s.picksPresent);
}

} // namespace

SpreadHeaderImage StoreSpreadHeader(const Spread& spread)
{
    // The image starts zeroed, so any byte the walk leaves unwritten is stored as zero.
    SpreadHeaderImage image{};
    ImageWriter w(image.data());
    WalkSpreadHeader(w, spread);
    return image;
}

void LoadSpreadHeader(const SpreadHeaderImage& image, Spread& spread)
{
    // Every header field is overwritten from the image; the Spread's other members keep their
    // values.
    ImageReader r(image.data());
    WalkSpreadHeader(r, spread);
}

ShotHeaderImage StoreShotHeader(const SpreadShot& shot)
{
    ShotHeaderImage image{};
    ImageWriter w(image.data());
    WalkShotHeader(w, shot);
    return image;
}

void LoadShotHeader(const ShotHeaderImage& image, SpreadShot& shot)
{
    ImageReader r(image.data());
    WalkShotHeader(r, shot);
}
