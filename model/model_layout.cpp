// The layout check of a model read from a file.
#include "model/model_layout.h"

#include <cstdint>

namespace {

template <typename T> bool Holds(const FArray<T>& a, std::int64_t count)
{
    // A count of 0 or less passes without looking; a lower bound of 0 is allowed as long as
    // 1..count is covered.
    return count <= 0 || (a.Allocated() && a.Lower() <= 1 && a.Upper() >= count);
}

std::string BodyText(int k)
{
    return "BODY " + std::to_string(k);
}

std::string BodyFault(const LayeredModel& m)
{
    const int nb = m.NBOD;
    if (nb < 0)
        return "A NEGATIVE NUMBER OF BODIES";
    if (nb == 0)
        return {};
    // LVFIX must cover 0..nb, entry 0 belonging to the surface layer.
    if (!(Holds(m.VBOD, nb) && Holds(m.IV1, nb) && Holds(m.IV2, nb) && Holds(m.ILEVL, nb) &&
          Holds(m.INCLBD, nb) && Holds(m.LAYER, nb) && m.LVFIX.Contains(0) && m.LVFIX.Contains(nb)))
        return "BODY ARRAYS SHORTER THAN THE NUMBER OF BODIES";
    // Body 1's end fixes the outline length; with 14, body 3 must span 29..42.
    const std::int64_t outline = m.IV2(1);
    if (outline < 5)
        return "BODY OUTLINES OF FEWER THAN 5 VERTICES";
    for (int k = 1; k <= nb; ++k) {
        if (std::int64_t{m.IV1(k)} != (k - 1) * outline + 1)
            return BodyText(k) + " DOES NOT START WHERE THE BODY BEFORE IT ENDS";
        if (std::int64_t{m.IV2(k)} != k * outline)
            return BodyText(k) + " HAS ANOTHER OUTLINE LENGTH THAN BODY 1";
    }
    // Products are taken in 64 bits so a large count cannot wrap around.
    const std::int64_t vertices = nb * outline;
    if (!(Holds(m.XVRT, vertices) && Holds(m.ZVRT, vertices) && Holds(m.IPOINT, vertices) &&
          Holds(m.LXFIX, vertices) && Holds(m.LZFIX, vertices)))
        return "VERTEX ARRAYS SHORTER THAN THE OUTLINES";
    const std::int64_t columns = (nb + std::int64_t{1}) * outline;
    if (!(Holds(m.VVRT, columns) && Holds(m.LVVFIX, columns)))
        return "COLUMN VELOCITY ARRAYS SHORTER THAN THE OUTLINES";
    // Every IPOINT must name a vertex in 1..vertices; a vertex naming itself is unlocked.
    for (std::int64_t v = 1; v <= vertices; ++v)
        if (m.IPOINT(static_cast<int>(v)) < 1 || m.IPOINT(static_cast<int>(v)) > vertices)
            return "VERTEX " + std::to_string(v) + " IS LOCKED TO A VERTEX OUTSIDE THE MODEL";
    return {};
}

std::string StationFault(const LayeredModel& m)
{
    const int n = m.NTOPO;
    if (n < 0)
        return "A NEGATIVE NUMBER OF STATIONS";
    if (n == 0)
        return {};
    // The station arrays need four entries past the last station.
    const std::int64_t room = std::int64_t{n} + 4;
    if (!(Holds(m.XTOPO, room) && Holds(m.ZTOPO, room) && Holds(m.XEAST, room) && Holds(m.YNORTH, room)))
        return "STATION ARRAYS SHORTER THAN THE NUMBER OF STATIONS";
    // Equal positions fail, and the negated test also fails NaN.
    for (int i = 2; i <= n; ++i)
        if (!(m.XTOPO(i) > m.XTOPO(i - 1)))
            return "STATION " + std::to_string(i) + " DOES NOT LIE BEYOND THE STATION BEFORE IT";
    return {};
}

} // namespace

std::string ModelLayoutFault(const LayeredModel& model)
{
    // Only the first fault is reported, body faults before station faults.
    std::string fault = BodyFault(model);
    if (fault.empty())
        fault = StationFault(model);
    return fault;
}
