/*
 * Makes, hashes and checks PINs, and keeps the hashes by player name in a text file. The map is
 * the working copy: load fills it, the setters and follow_renames change only memory, and save
 * writes it all back, so a change lasts only when save follows. With a directory set, load must
 * have succeeded before save will write. Hashing and matching draw on the same two slots.
 */
#include "web/pins.h"

#include "data/record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sodium.h>

#include <semaphore>

namespace o97::web {

namespace {

const QByteArray kMagic = "oddsmith97 web pins 1";
constexpr qint64 kMaxFileSize = 1 << 20;  // 128 players' hashes are some 15 KB

bool sodium_ready() {
    // The static runs sodium_init once even when threads arrive together; a result of 1 means
    // already initialised and counts as ready.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

// Argon2id at libsodium's interactive cost (64 MiB): at most two at once, so that a rush
// of sign-ins cannot take the machine's memory.
std::counting_semaphore<2> hashing_slots(2);

// Holds a hashing slot for its scope, so early returns give it back too; a third caller waits.
struct Slot {
    Slot() { hashing_slots.acquire(); }
    ~Slot() { hashing_slots.release(); }
};

}  // namespace

bool valid_pin(const QString& pin) {
    if (pin.size() < kMinPinDigits || pin.size() > kMaxPinDigits) return false;
    // Compared by value rather than with isDigit, which accepts digits of other scripts; so
    // toLatin1 later loses nothing.
    for (QChar c : pin)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString random_pin(int digits) {
    if (!sodium_ready()) return {};
    digits = std::clamp(digits, kMinPinDigits, kMaxPinDigits);
    QString pin;
    // randombytes_uniform gives 0 to 9 without modulo bias. The PIN is text, so leading zeros
    // stay: 0, 4, 2, 7 gives 0427.
    for (int i = 0; i < digits; ++i) pin += QChar(u'0' + int(randombytes_uniform(10)));
    return pin;
}

QByteArray hash_pin(const QString& pin) {
    if (!sodium_ready() || !valid_pin(pin)) return {};
    const QByteArray p = pin.toLatin1();
    char out[crypto_pwhash_STRBYTES];
    Slot slot;
    // The string carries a random salt, so one PIN hashes differently each time and has to be
    // checked with pin_matches, not by comparing hashes.
    if (crypto_pwhash_str_alg(out, p.constData(), quint64(p.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QByteArray(out);
}

bool pin_matches(const QByteArray& hash, const QString& pin) {
    if (!sodium_ready() || !valid_pin(pin) || hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    if (!hash.startsWith("$argon2id$")) return false;
    // The stored cost is checked before it is paid: a file edited to ask for more is refused.
    if (crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0)
        return false;
    const QByteArray p = pin.toLatin1();
    const QByteArray h = hash + '\0';
    Slot slot;
    return crypto_pwhash_str_verify(h.constData(), p.constData(), quint64(p.size())) == 0;
}

PinStore::PinStore(QString dir) : dir_(std::move(dir)) {}

QString PinStore::path() const { return dir_.isEmpty() ? QString() : QDir(dir_).filePath(kPinFileName); }

std::optional<QByteArray> PinStore::hash_of(const QString& name) const {
    const auto it = hashes_.find(name);
    if (it == hashes_.end()) return std::nullopt;
    return it->second.hash;
}

bool PinStore::follow_renames(const QStringList& players) {
    bool moved = false;
    for (auto it = hashes_.begin(); it != hashes_.end();) {
        const int row = it->second.row;
        // An entry stays when its name is still a player, its row is unknown or past the table, or
        // the row's present name already has a PIN. If Ann's PIN has row 2 and players[2] is now
        // Anna, it moves to Anna.
        if (players.contains(it->first) || row < 0 || row >= players.size() || hashes_.count(players[row])) {
            ++it;
            continue;
        }
        // Inserting into a std::map keeps iterators valid. If the loop meets the moved entry
        // again, its name is in players, so it stays.
        hashes_[players[row]] = it->second;
        it = hashes_.erase(it);
        moved = true;
    }
    return moved;
}

bool PinStore::load(QString* error) {
    hashes_.clear();
    join_ = false;
    loaded_ = false;
    // loaded_ is already false here, so a failed load also blocks save; entries read before a bad
    // line are dropped.
    auto fail = [&](const QString& why) {
        hashes_.clear();
        join_ = false;
        if (error) *error = why;
        return false;
    };
    if (dir_.isEmpty()) return loaded_ = true;
    // Only a regular file in its own place is read: never through a link, never a FIFO
    // (whose open would wait for a writer).
    const QFileInfo info(path());
    // exists() follows links, so a dangling link would pass for a missing file if this test came
    // later.
    if (QString why; refuse_link(path(), &why)) return fail(why);
    if (!info.exists()) return loaded_ = true;
    if (!info.isFile()) return fail(QStringLiteral("%1 is not a regular file").arg(path()));
    QFile f(path());
    if (!f.open(QIODevice::ReadOnly)) return fail(QStringLiteral("%1 cannot be read: %2").arg(path(), f.errorString()));
    if (f.size() > kMaxFileSize) return fail(QStringLiteral("%1 is too large to be a PIN file").arg(path()));
    const QList<QByteArray> lines = f.readAll().split('\n');
    if (lines.isEmpty() || lines[0] != kMagic) return fail(QStringLiteral("%1 is not a PIN file").arg(path()));
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        // save ends the file with a newline, so split leaves an empty last piece.
        if (line.isEmpty()) continue;
        if (line == "join yes" || line == "join no") {
            join_ = line == "join yes";
            continue;
        }
        const QList<QByteArray> parts = line.split('\t');
        bool row_ok = false;
        const int row = parts.size() == 4 ? parts[2].toInt(&row_ok) : 0;
        if (parts.size() != 4 || parts[0] != "pin" || !row_ok || row < -1 || !parts[3].startsWith("$argon2id$"))
            return fail(QStringLiteral("%1: line %2 cannot be read").arg(path()).arg(i + 1));
        hashes_[QString::fromUtf8(QByteArray::fromPercentEncoding(parts[1]))] = {parts[3], row};
    }
    return loaded_ = true;
}

bool PinStore::save(QString* error) const {
    if (dir_.isEmpty()) return true;
    if (!loaded_) {
        if (error) *error = QStringLiteral("%1 was not read, so it is not written over").arg(path());
        return false;
    }
    // Percent-encoding turns tabs and newlines in names into %09 and %0A, so the separators load
    // splits on stay unambiguous.
    QByteArray out = kMagic + '\n' + (join_ ? "join yes\n" : "join no\n");
    for (const auto& [name, e] : hashes_)
        out += "pin\t" + name.toUtf8().toPercentEncoding() + '\t' + QByteArray::number(e.row) + '\t' + e.hash + '\n';
    // QSaveFile would write to a link's target: a link in the file's place is refused.
    if (refuse_link(path(), error)) return false;
    QSaveFile f(path());
    // Permissions are narrowed before any hash is written; until commit the old file stays
    // untouched.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        f.write(out) != out.size() || !f.commit()) {
        if (error) *error = QStringLiteral("%1 cannot be written: %2").arg(path(), f.errorString());
        return false;
    }
    return true;
}

}  // namespace o97::web
