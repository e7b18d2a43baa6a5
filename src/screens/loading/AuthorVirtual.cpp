/*
 * Credits a picture to an invented name, picked by hashing its uuid into a fixed table. Nothing is
 * stored or looked up elsewhere: the same hash leads to the same entry, so the credit stays the
 * same from one call to the next. The table is constant and the names are string literals, so the
 * returned view stays valid for the whole run and callers need not copy it.
 */
#include "screens/loading/AuthorVirtual.h"

#include <array>
#include <cstdlib>

#include "catalogue/cache/UtilHash.h"

namespace Velloran::AuthorVirtual {
namespace {

/// All invented. A change of their order or number changes the credit of every picture.
constexpr std::array<std::string_view, 100> Authors = {
    "Amberwick Studio",     "Little Dapplewing",    "Bramblefen Prints",   "Bramblefen Atelier",   "Old Kettlebrook",
    "Glimmerdale Press",    "Cloudberry Workshop",  "Captain Rushlantern", "Larkspindle & Co.",    "Dapplewing Studio",
    "Auntie Zinniabell",    "Quincefield Prints",   "Emberleaf Atelier",   "Little Gingerloom",    "Violetide Press",
    "Fernwhistle Workshop", "Old Fernwhistle",      "Birchglow & Co.",     "Glimmerdale Studio",   "Captain Mossquill",
    "Gingerloom Prints",    "Hazelmoth Atelier",    "Auntie Thistlemere",  "Dapplewing Press",     "Inkpetal Workshop",
    "Little Birchglow",     "Inkpetal & Co.",       "Juniperry Studio",    "Old Amberwick",        "Nettlewren Prints",
    "Kettlebrook Atelier",  "Captain Hazelmoth",    "Saffronwell Press",   "Larkspindle Workshop", "Auntie Otterlily",
    "Yarrowind & Co.",      "Mossquill Studio",     "Little Violetide",    "Dewspool Prints",      "Nettlewren Atelier",
    "Old Dewspool",         "Amberwick Press",      "Otterlily Workshop",  "Captain Cloudberry",   "Fernwhistle & Co.",
    "Pebblewisp Studio",    "Auntie Juniperry",     "Kettlebrook Prints",  "Quincefield Atelier",  "Little Quincefield",
    "Pebblewisp Press",     "Rushlantern Workshop", "Old Yarrowind",       "Umberfox & Co.",       "Saffronwell Studio",
    "Captain Foxgloam",     "Acornsail Prints",     "Thistlemere Atelier", "Auntie Emberleaf",     "Foxgloam Press",
    "Umberfox Workshop",    "Little Larkspindle",   "Cloudberry & Co.",    "Violetide Studio",     "Old Saffronwell",
    "Hazelmoth Prints",     "Willowink Atelier",    "Captain Acornsail",   "Mossquill Press",      "Yarrowind Workshop",
    "Auntie Heronmist",     "Rushlantern & Co.",    "Zinniabell Studio",   "Little Glimmerdale",   "Willowink Prints",
    "Acornsail Atelier",    "Old Nettlewren",       "Cinderplum Press",    "Birchglow Workshop",   "Captain Umberfox",
    "Heronmist & Co.",      "Cinderplum Studio",    "Auntie Cinderplum",   "Emberleaf Prints",     "Dewspool Atelier",
    "Little Bramblefen",    "Juniperry Press",      "Elderkite Workshop",  "Old Inkpetal",         "Otterlily & Co.",
    "Foxgloam Studio",      "Captain Pebblewisp",   "Thistlemere Prints",  "Gingerloom Atelier",   "Auntie Willowink",
    "Zinniabell Press",     "Heronmist Workshop",   "Little Elderkite",    "Elderkite & Co.",      "Emberleaf Atelier",
};

}  // namespace

std::string_view GetAuthor(std::string_view uuid) {
    // The hash can be negative, and the index must not be, so the sign is dropped before the
    // remainder is taken. Widening to 64 bits comes first because the smallest 32-bit value,
    // -2147483648, has no positive counterpart in 32 bits; widened, it becomes 2147483648 and
    // gives entry 48. Hashes 7, -7 and 107 all give entry 7, so different pictures can share a
    // name.
    return Authors[std::abs(static_cast<std::int64_t>(UtilHash::StringHash(uuid))) % Authors.size()];
}

}  // namespace Velloran::AuthorVirtual
