#pragma once
// The players' web PINs: 4 to 8 digits, kept only as Argon2id hashes in "webpins.txt" of
// the season directory (the data files keep their formats), with the pool master's choice
// whether new players may join from the web. The file is written whole, replacing the old
// one at once, so a reader never sees half of it.

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

namespace o97::web {

inline const QString kPinFileName = QStringLiteral("webpins.txt");
constexpr int kMinPinDigits = 4;
constexpr int kMaxPinDigits = 8;

// 4 to 8 ASCII digits.
bool valid_pin(const QString& pin);
// A fresh PIN of n digits (clamped to 4..8) from the system's random generator.
QString random_pin(int digits = 6);
// The Argon2id hash of a PIN in libsodium's string form; empty when hashing failed.
QByteArray hash_pin(const QString& pin);
// True when pin is what hash holds. Costs a deliberate hashing time: not for the event loop.
bool pin_matches(const QByteArray& hash, const QString& pin);

class PinStore {
public:
    // The store of season directory dir (empty: a store that is never written, for tests).
    explicit PinStore(QString dir = {});

    // Reads the file; a missing file is an empty store. False with *error set for a file
    // that cannot be read or is not a PIN file (the store is then empty and not written
    // over until load succeeds, so nothing the pool master gave is lost).
    bool load(QString* error = nullptr);
    // Writes the file; false with *error set when it could not be written (the old file stays).
    bool save(QString* error = nullptr) const;

    std::optional<QByteArray> hash_of(const QString& name) const;
    bool has_pin(const QString& name) const { return hashes_.count(name) > 0; }
    // name's PIN, with the player's row in the player table (-1: not known).
    void set_hash(const QString& name, const QByteArray& hash, int row = -1) { hashes_[name] = {hash, row}; }
    void remove(const QString& name) { hashes_.erase(name); }
    // A player the Pool Master renamed keeps the PIN: a PIN whose name is no longer in the
    // pool (players, by row) goes to the name now in its row, when that name has none.
    // True when a PIN moved (the caller saves).
    bool follow_renames(const QStringList& players);
    bool join_allowed() const { return join_; }
    void set_join_allowed(bool on) { join_ = on; }
    QString path() const;
    // True once load succeeded: only then may save write over the file.
    bool writable() const { return !dir_.isEmpty() && loaded_; }

private:
    QString dir_;
    bool loaded_ = false;  // nothing is written until the file was read
    bool join_ = false;
    struct Entry {
        QByteArray hash;
        int row = -1;
    };
    std::map<QString, Entry> hashes_;
};

}  // namespace o97::web
