// Body nesting and vertex look-ups over the model's outlines.
#include "model/geometry_queries.h"

#include <vector>

#include "support/winding_number.h"

namespace {

bool BodyHolds(const LayeredModel& m, int b, int v)
{
    return b >= 1 && b <= m.NBOD && m.IV1(b) <= v && v <= m.IV2(b);
}

int OutlineSize(const LayeredModel& m, int b)
{
    return m.IV2(b) - m.IV1(b) + 1;
}

// Whether body c contains body b. A vertex of b with an exact twin among c's vertices,
// or lying on c's outline, touches c and counts as inside it, as a point on an outline
// belongs to the body in BodyAtPoint; the first vertex that does neither decides. A body
// made only of such vertices lies inside c (twin bodies contain each other).
bool Contains(const LayeredModel& m, int c, int b)
{
    const float* cx = &m.XVRT(m.IV1(c));
    const float* cz = &m.ZVRT(m.IV1(c));
    const int cn = OutlineSize(m, c);
    for (int v = m.IV1(b); v <= m.IV2(b); ++v) {
        bool twin = false;
        for (int i = 0; i < cn && !twin; ++i)
            twin = cx[i] == m.XVRT(v) && cz[i] == m.ZVRT(v);
        if (twin)
            continue;
        const int winding = WindingNumberExact(m.XVRT(v), m.ZVRT(v), cx, cz, cn);
        if (winding != -1)
            return winding == 1;
    }
    return true;
}

} // namespace

void SetBodyLevels(LayeredModel& m, bool& changed)
{
    changed = false;
    std::vector<int> list;
    list.reserve(static_cast<std::size_t>(m.NBOD > 0 ? m.NBOD : 0));
    for (int b = 1; b <= m.NBOD; ++b) {
        list.assign(1, b);
        m.ILEVL(b) = 1;
        for (int c = 1; c <= m.NBOD; ++c) {
            if (c == b || !Contains(m, c, b))
                continue;
            list.push_back(c);
            ++m.ILEVL(b);
        }
        // Levels as they stand now: bodies before b already hold their new ones. A stable
        // bubble sort keeps equal levels in list order.
        const std::size_t n = list.size();
        for (std::size_t pass = 1; pass < n; ++pass)
            for (std::size_t i = 0; i + pass < n; ++i)
                if (m.ILEVL(list[i]) > m.ILEVL(list[i + 1]))
                    std::swap(list[i], list[i + 1]);
        int inclosing = 0;
        for (std::size_t i = 1; i < n; ++i)
            if (list[i] == b)
                inclosing = list[i - 1];
        if (m.INCLBD(b) != inclosing)
            changed = true;
        m.INCLBD(b) = inclosing;
    }
}

void VertexBody(const LayeredModel& m, int v, int& position, int& body)
{
    position = 0;
    body = 0;
    for (int b = 1; b <= m.NBOD; ++b)
        if (BodyHolds(m, b, v)) {
            body = b;
            position = v - m.IV1(b) + 1;
            return;
        }
}

void VertexNeighbours(const LayeredModel& m, int& previous, int v, int& next, int& body)
{
    if (!BodyHolds(m, body, v)) {
        int position = 0;
        VertexBody(m, v, position, body);
    }
    if (body == 0) {
        previous = 0;
        next = 0;
        return;
    }
    previous = v == m.IV1(body) ? m.IV2(body) : v - 1;
    next = v == m.IV2(body) ? m.IV1(body) : v + 1;
}
