// The unit lists as views of a category: favorites, hidden units and what each row stands for.
#include <algorithm>

#include "catalog.h"

// Shown units with a star number above zero, ordered by that number; the stable sort keeps
// position order between equal numbers. Since SetFavorite hands out increasing numbers, this is
// the order in which they were starred.
std::vector<int32_t> TUnits::Favorites() const {
    std::vector<int32_t> favorites;
    for (int32_t i = 1; i <= count; ++i)
        if (Unit(i).starred > 0 && !Unit(i).hidden) favorites.push_back(i);
    std::stable_sort(favorites.begin(), favorites.end(),
                     [this](int32_t a, int32_t b) { return Unit(a).starred < Unit(b).starred; });
    return favorites;
}

// Favorites first, then the unstarred shown units in position order. With favoritesOnly and no
// favorites at all, the full list is returned rather than an empty one.
std::vector<int32_t> TUnits::ListRows(bool favoritesOnly) const {
    std::vector<int32_t> rows = Favorites();
    if (favoritesOnly && !rows.empty()) return rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 1; i <= count; ++i)
        if (Unit(i).starred == 0 && !Unit(i).hidden) rows.push_back(i);
    return rows;
}

int32_t TUnits::ShownCount() const {
    int32_t n = 0;
    for (int32_t i = 1; i <= count; ++i)
        if (!Unit(i).hidden) ++n;
    return n;
}

void TUnits::SetFavorite(int32_t i, bool favorite) {
    if (i < 1 || i > count) return;
    TUnitRec& u = Unit(i);
    if (!favorite) {
        u.starred = 0;
        return;
    }
    if (u.starred > 0) return;
    // A new favorite goes after the highest star in use; unstarring leaves gaps, so stars 1 and 3
    // give the new one 4. Re-starring keeps the existing number.
    int32_t last = 0;
    for (int32_t k = 1; k <= count; ++k) last = std::max(last, Unit(k).starred);
    u.starred = last + 1;
}

bool TUnits::Hide(int32_t i) {
    if (i < 1 || i > count) return false;
    TUnitRec& u = Unit(i);
    if (u.hidden) return true;
    // At least two units must stay shown: with two shown, hiding one leaves one and is refused. An
    // already hidden unit counts as success, and hiding clears the star.
    if (ShownCount() - 1 < 2) return false;
    u.hidden = true;
    u.starred = 0;
    return true;
}

namespace {

// When the lists were built for another category than the active one, row n stands for position
// n+1; otherwise the row is looked up in rows. Any row or stored position out of range gives -1.
int32_t UnitOfRow(const TListRows& lists, const std::vector<int32_t>& rows, int32_t active, int32_t count, int row) {
    if (row < 0) return -1;
    if (lists.category != active) return row < count ? row + 1 : -1;
    if (static_cast<std::size_t>(row) >= rows.size()) return -1;
    const int32_t pos = rows[static_cast<std::size_t>(row)];
    return pos <= count ? pos : -1;
}

// The inverse of UnitOfRow, by a linear search of rows; -1 when the unit is not listed, such as a
// hidden unit.
int RowOfUnit(const TListRows& lists, const std::vector<int32_t>& rows, int32_t active, int32_t count, int32_t pos) {
    if (pos < 1 || pos > count) return -1;
    if (lists.category != active) return pos - 1;
    const auto it = std::find(rows.begin(), rows.end(), pos);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

} // namespace

// An active category out of range gives -1 before any list is touched.
int32_t TCategories::InputUnit(int row) const {
    if (activecat < 1 || activecat > count) return -1;
    return UnitOfRow(lists, lists.in, activecat, Category(activecat).count, row);
}

int32_t TCategories::OutputUnit(int row) const {
    if (activecat < 1 || activecat > count) return -1;
    return UnitOfRow(lists, lists.out, activecat, Category(activecat).count, row);
}

int TCategories::InputRow(int32_t pos) const {
    if (activecat < 1 || activecat > count) return -1;
    return RowOfUnit(lists, lists.in, activecat, Category(activecat).count, pos);
}

int TCategories::OutputRow(int32_t pos) const {
    if (activecat < 1 || activecat > count) return -1;
    return RowOfUnit(lists, lists.out, activecat, Category(activecat).count, pos);
}
