#pragma once
// The Pool Master password as record 1 of user.dat keeps it: never the password itself
// but a salted one-way hash (Argon2id), short enough for the record's 21 characters of
// text. "none" (no password) is kept as it is; a record that still holds a password in
// clear text (older files) is accepted by direct comparison and replaced by its hashed
// form at the next full save or backup.
//
// Hashed form: "$" and 20 base64 characters for 15 bytes, a 6-byte random salt and the
// first 9 bytes of the Argon2id hash. A clear-text password has at most 8 characters, so
// it can never be mistaken for the 21-character hashed form.

#include "data/season.h"

#include <QString>

namespace o97 {

constexpr int kPasswordMaxLength = 8;  // what the password box accepts
constexpr int kHashedPasswordLength = 21;

// True when stored is the hashed form (not "none", not a clear-text password).
bool is_hashed_password(const QString& stored);

// The hashed form of a typed password, with a fresh random salt.
QString hash_password(const QString& typed);

// True when typed is the password that stored holds (case-sensitive): against the hash
// for the hashed form, by direct comparison for "none" and a clear-text record. The
// comparison takes the same time wherever the texts differ.
bool password_matches(const TaggedValue& stored, const QString& typed);
inline bool check_password(const Season& s, const QString& typed) { return password_matches(s.password, typed); }

// Makes typed the Pool Master password: "none" removes it (stored as "none"), any other
// text is stored hashed.
void set_password(Season& s, const QString& typed);

// The record 1 that a file gets for the stored password: a clear-text password hashed
// (with a fresh salt), "none" and a hashed record as they are. Every writer of user.dat
// writes this, so no password reaches a file in clear text.
TaggedValue password_record(const TaggedValue& stored);

// A clear-text password record becomes its hashed form in memory too; "none" and a hashed
// record stay. Save and the backup call it first, so that what they write and what the
// program holds are the same hash.
void harden_password(Season& s);

}  // namespace o97
