/*
 * Checks that plain comparison of slovakSortKey results puts names in Slovak order. Each table row
 * lists names already sorted; the loop converts neighbours from UTF-8 to CP1250 and requires the
 * earlier key to be strictly less. The second test pins down which names may share a key.
 */
#include "practice/cp1250.h"
#include "setup/slovak_order.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct OrderCase {
    const char* why;
    std::vector<std::string> names; // UTF-8, in the expected order
};

// The name with a NUL passes its length, 2, because a bare literal would end at the NUL and repeat
// "x".
const OrderCase kOrders[] = {
    {.why = "marks and digits before letters", .names = {"!chyby", "10 čísla", "A"}},
    {.why = "a shorter name first, at every level", .names = {"a", "Ab", "ab!", "abc"}},
    {.why = "case and accents only break ties: plain, then capital, then accented",
     .names = {"a", "A", "á", "b"}},
    {.why = "a tie of letters, then of accents, then of case", .names = {"ra", "Ra", "rá", "Rá", "rb"}},
    {.why = "č, š and ž are letters after c, s and z", .names = {"cz", "ča", "sz", "šrot", "zz", "žaba"}},
    {.why = "ch is a letter between h and i", .names = {"hz", "chata", "Chyba", "ina"}},
    {.why = "a c before another h-less letter stays a c", .names = {"ca", "cukor", "čaj", "d"}},
    {.why = "a NUL sorts before everything else, and after the end",
     .names = {"x", std::string("x\0", 2), "x!"}},
};

} // namespace

TEST(SlovakSortKey, KeysSortNamesInSlovakOrder) {
    for (const OrderCase& c : kOrders) {
        // Neighbours suffice, since string order is transitive.
        for (std::size_t i = 0; i + 1 < c.names.size(); ++i) {
            const std::string earlier = slovakSortKey(cp1250::fromUtf8(c.names[i]));
            const std::string later = slovakSortKey(cp1250::fromUtf8(c.names[i + 1]));
            EXPECT_LT(earlier, later) << c.why << ": " << c.names[i] << " before " << c.names[i + 1];
        }
    }
}

TEST(SlovakSortKey, OnlyEqualNamesHaveEqualKeys) {
    EXPECT_EQ(slovakSortKey("abc"), slovakSortKey("abc"));
    EXPECT_NE(slovakSortKey("abc"), slovakSortKey("ABC"));
    // The c inside č must not join the h to form the letter ch.
    EXPECT_NE(slovakSortKey(cp1250::fromUtf8("chata")), slovakSortKey(cp1250::fromUtf8("čhata")));
}
