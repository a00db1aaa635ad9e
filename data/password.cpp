/*
 * Turns a typed password into a salted hash and checks typed text against a stored record.
 * hash_password draws a salt, derive computes the hash, and both are packed behind a "$";
 * password_matches unpacks them with decode_hashed and repeats derive with the same salt. A stored
 * text that decode_hashed does not recognise is compared directly. Failures of libsodium are
 * thrown, not returned.
 */
#include "data/password.h"

#include <QByteArray>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace o97 {

namespace {

constexpr int kSaltBytes = 6;
constexpr int kHashBytes = 9;
// Base64 makes 4 characters of 3 bytes: 15 bytes give 20 without padding, and the "$" makes 21.
static_assert(1 + (kSaltBytes + kHashBytes) * 4 / 3 == kHashedPasswordLength);

void init_sodium() {
    // sodium_init runs once; a negative result is remembered, so each later call throws as well.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium could not be initialised");
}

// The UTF-8 bytes of a typed text, wiped when it goes.
struct SecretBytes {
    QByteArray b;
    explicit SecretBytes(const QString& t) : b(t.toUtf8()) {}
    ~SecretBytes() { sodium_memzero(b.data(), size_t(b.size())); }
};

// Argon2id wants a 16-byte salt: the 6 stored bytes are widened by a keyed BLAKE2b.
std::array<unsigned char, kHashBytes> derive(const QString& typed, const unsigned char* salt) {
    init_sodium();
    // Neither this key nor the cost limits below are kept in the record, so changing either stops
    // existing hashes from matching.
    static const unsigned char kContext[] = "Oddsmith 97 Pool Master password";
    unsigned char salt16[crypto_pwhash_SALTBYTES];
    crypto_generichash(salt16, sizeof salt16, salt, kSaltBytes, kContext, sizeof kContext - 1);
    SecretBytes pw(typed);
    unsigned char out[crypto_pwhash_BYTES_MIN];
    if (crypto_pwhash(out, sizeof out, pw.b.constData(), static_cast<unsigned long long>(pw.b.size()), salt16,
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("the password could not be hashed (out of memory)");
    std::array<unsigned char, kHashBytes> h{};
    std::copy(out, out + kHashBytes, h.begin());
    sodium_memzero(out, sizeof out);
    return h;
}

QByteArray decode_hashed(const QString& stored) {
    // The length is tested first, so that an empty text is never indexed.
    if (stored.size() != kHashedPasswordLength || stored[0] != QChar('$')) return {};
    // Without the abort option Qt skips characters outside the base64 alphabet instead of failing.
    const auto r = QByteArray::fromBase64Encoding(stored.mid(1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r || r.decoded.size() != kSaltBytes + kHashBytes) return {};
    return r.decoded;
}

// Compares two texts in constant time: their fixed-size digests are compared.
bool same_text(const QString& a, const QString& b) {
    init_sodium();
    SecretBytes x(a), y(b);
    unsigned char da[32], db[32];
    crypto_generichash(da, sizeof da, reinterpret_cast<const unsigned char*>(x.b.constData()), size_t(x.b.size()),
                       nullptr, 0);
    crypto_generichash(db, sizeof db, reinterpret_cast<const unsigned char*>(y.b.constData()), size_t(y.b.size()),
                       nullptr, 0);
    return sodium_memcmp(da, db, sizeof da) == 0;
}

}  // namespace

bool is_hashed_password(const QString& stored) { return !decode_hashed(stored).isEmpty(); }

QString hash_password(const QString& typed) {
    init_sodium();
    unsigned char salt[kSaltBytes];
    randombytes_buf(salt, sizeof salt);
    const auto h = derive(typed, salt);
    // Salt first, then hash: password_matches reads them back at these offsets.
    QByteArray raw(reinterpret_cast<const char*>(salt), kSaltBytes);
    raw.append(reinterpret_cast<const char*>(h.data()), kHashBytes);
    return QStringLiteral("$") + QString::fromLatin1(raw.toBase64());
}

bool password_matches(const TaggedValue& stored, const QString& typed) {
    const QString text = stored.to_text();
    const QByteArray raw = decode_hashed(text);
    if (raw.isEmpty()) return same_text(text, typed);
    const auto h = derive(typed, reinterpret_cast<const unsigned char*>(raw.constData()));
    return sodium_memcmp(h.data(), raw.constData() + kSaltBytes, kHashBytes) == 0;
}

void set_password(Season& s, const QString& typed) {
    s.password = TaggedValue::text(typed == kNoPassword ? kNoPassword : hash_password(typed));
}

TaggedValue password_record(const TaggedValue& stored) {
    const QString text = stored.to_text();
    // Hashing a hashed record again would leave one that the password no longer matches.
    if (text == kNoPassword || is_hashed_password(text)) return stored;
    return TaggedValue::text(hash_password(text));
}

void harden_password(Season& s) { s.password = password_record(s.password); }

}  // namespace o97
