#pragma once

#include <QString>

// Composition of a dead key with the key typed after it, as a Windows
// keyboard does it: the accent joins a letter that takes it into a letter of
// Windows-1250; after a space, or before a letter that does not take it, the
// accent stands by itself.
namespace dead_keys {

bool isDeadKey(int qtKey);

// The characters one keystroke yields after `deadKey`: one composed
// character, or the spacing accent followed by `typed` when they do not join.
QString compose(int deadKey, const QString& typed);

// The accent of a dead key standing alone.
QString spacingAccent(int deadKey);

} // namespace dead_keys
