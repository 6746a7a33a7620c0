/*
 * Turns a text into a marked, encrypted string and back. protect() and unprotect() both get the
 * key from userKey(), which keeps it in a process-wide cache behind a mutex and otherwise reads
 * the key file; only protect() may create that file. The key then goes to encrypt() or decrypt(),
 * which agree on the order nonce, ciphertext, tag. Losing or replacing the key file makes the
 * values written under it undecryptable.
 */
#include "ProtectedData.h"
#include "Machine.h"
#include "PlatformDiagnostics.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Stored form: "KVFP1:" + Base64(nonce[12] | ciphertext | tag[16]), AES-256-GCM under the
// user's key (state/secrets.key, 32 random bytes, mode 0600).
namespace platform::secrets {

namespace {

constexpr char kMarker[] = "KVFP1:";
constexpr int kKeySize = 32, kNonceSize = 12, kTagSize = 16;
// Authenticated with each value but not stored in it. Both directions must supply the same bytes,
// so changing them makes existing values fail to decrypt.
const QByteArray kAad("KVFP1");

QMutex g_keyMutex;
// Keyed by file path, so a machine with another state folder gets its own key. Entries are not
// dropped: a key file changed on disk is not noticed while the process runs.
QHash<QString, QByteArray> g_keys;   // key file -> key

QString keyFilePath() { return Machine::current().statePath(QStringLiteral("secrets.key")); }

// Reads an existing key file; refuses one that others may read or that is not ours.
bool readKey(const QByteArray &path, QByteArray *key)
{
    // O_NOFOLLOW makes the open fail when the key file itself is a symbolic link.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st;
    // Checks the opened descriptor, not the path, so the file tested is the file read. The mask
    // 077 covers group and others: mode 0600 gives 0 and passes, 0640 gives 040 and is refused.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
              && (st.st_mode & 077) == 0 && st.st_size == kKeySize;
    if (ok) {
        key->resize(kKeySize);
        ok = ::read(fd, key->data(), kKeySize) == kKeySize;
    }
    ::close(fd);
    if (!ok)
        qCWarning(lcPlatform, "secrets: key file %s is unusable", path.constData());
    return ok;
}

// Creates the key file atomically: written in full under a private name, then linked into
// place, so a concurrent creator's key is never replaced (the loser reads the winner's).
bool createKey(const QByteArray &path, QByteArray *key)
{
    QByteArray fresh(kKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(fresh.data()), kKeySize) != 1)
        return false;
    // The process id keeps processes apart; threads of one process are kept apart by the mutex
    // that userKey() holds. The unlink clears a leftover of an earlier process with the same id,
    // which would make O_EXCL fail.
    const QByteArray tmp = path + ".tmp." + QByteArray::number(::getpid());
    ::unlink(tmp.constData());
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The mode is set again because the umask can take bits away from the one given to open(). The
    // fsync comes before the link, so the final name does not appear ahead of the key's bytes.
    bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, fresh.constData(), kKeySize) == kKeySize && ::fsync(fd) == 0;
    ::close(fd);
    // Unlike rename(), link() fails with EEXIST when the target exists, which is what protects a
    // key already in place.
    if (ok && ::link(tmp.constData(), path.constData()) != 0)
        ok = false;
    // Saved before the unlink below, which may overwrite errno.
    const int linkErr = errno;
    ::unlink(tmp.constData());
    if (ok) {
        *key = fresh;
        return true;
    }
    return linkErr == EEXIST && readKey(path, key);
}

// The lock is held from lookup to insert, so two threads cannot both create a key. With create
// false, a missing file is a failure. Only a key that was read or created successfully is cached,
// so a failed call is tried afresh next time.
bool userKey(bool create, QByteArray *key)
{
    QMutexLocker lock(&g_keyMutex);
    const QString file = keyFilePath();
    const auto cached = g_keys.constFind(file);
    if (cached != g_keys.constEnd()) {
        *key = cached.value();
        return true;
    }
    const QByteArray path = QFile::encodeName(file);
    bool ok;
    if (::access(path.constData(), F_OK) == 0)
        ok = readKey(path, key);
    else
        ok = create && createKey(path, key);
    if (ok)
        g_keys.insert(file, *key);
    return ok;
}

// Frees the context on each early return of encrypt() and decrypt(). A failed allocation leaves
// ctx null, which both test before use; EVP_CIPHER_CTX_free() accepts null.
struct CipherCtx {
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

const unsigned char *bytes(const QByteArray &b) { return reinterpret_cast<const unsigned char *>(b.constData()); }
unsigned char *bytes(QByteArray &b) { return reinterpret_cast<unsigned char *>(b.data()); }

bool encrypt(const QByteArray &key, const QByteArray &plain, QByteArray *out)
{
    // A fresh nonce for each value: using one twice under the same key breaks GCM. It also makes
    // equal texts give different stored strings, so those cannot be compared for equality.
    QByteArray nonce(kNonceSize, '\0');
    if (RAND_bytes(bytes(nonce), kNonceSize) != 1)
        return false;
    CipherCtx c;
    QByteArray cipher(plain.size() + 16, '\0');
    QByteArray tag(kTagSize, '\0');
    int len = 0, total = 0;
    // The cipher is chosen first without key or nonce, because the nonce length has to be set
    // before they are given. The update with a null output feeds in the associated data and must
    // precede the text.
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_EncryptUpdate(c.ctx, nullptr, &len, bytes(kAad), int(kAad.size())) != 1
        || EVP_EncryptUpdate(c.ctx, bytes(cipher), &len, bytes(plain), int(plain.size())) != 1)
        return false;
    total = len;
    if (EVP_EncryptFinal_ex(c.ctx, bytes(cipher) + total, &len) != 1)
        return false;
    total += len;
    cipher.resize(total);
    // The tag exists only after the final step has succeeded.
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) != 1)
        return false;
    *out = nonce + cipher + tag;
    return true;
}

bool decrypt(const QByteArray &key, const QByteArray &blob, QByteArray *plain)
{
    // The shortest valid blob is 12 + 16 = 28 bytes, with no ciphertext; anything shorter would
    // give mid() a negative length.
    if (blob.size() < kNonceSize + kTagSize)
        return false;
    const QByteArray nonce = blob.left(kNonceSize);
    const QByteArray cipher = blob.mid(kNonceSize, blob.size() - kNonceSize - kTagSize);
    QByteArray tag = blob.right(kTagSize);
    CipherCtx c;
    QByteArray out(cipher.size() + 16, '\0');
    int len = 0, total = 0;
    if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_DecryptUpdate(c.ctx, nullptr, &len, bytes(kAad), int(kAad.size())) != 1
        || EVP_DecryptUpdate(c.ctx, bytes(out), &len, bytes(cipher), int(cipher.size())) != 1)
        return false;
    total = len;
    // The final step compares the tag, which must be set before it. Until it succeeds the bytes in
    // out are unverified, so *plain is written only afterwards.
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(c.ctx, bytes(out) + total, &len) != 1)
        return false;
    total += len;
    out.resize(total);
    *plain = out;
    return true;
}

} // namespace

bool isProtected(const QString &stored) { return stored.startsWith(QLatin1String(kMarker)); }

// An empty result for a non-empty text means failure, and the caller has to tell the two apart. A
// text of 5 UTF-8 bytes becomes a blob of 12 + 5 + 16 = 33 bytes, 44 Base64 characters, and 50
// with the marker.
QString protect(const QString &plain)
{
    if (plain.isEmpty())
        return {};
    QByteArray key, blob;
    if (!userKey(true, &key) || !encrypt(key, plain.toUtf8(), &blob)) {
        // Never fall back to the clear text.
        qCWarning(lcPlatform, "secrets: a value could not be protected");
        return {};
    }
    return QLatin1String(kMarker) + QString::fromLatin1(blob.toBase64());
}

// Both outputs are reset first, so after a failure *plain is empty. An empty value succeeds with
// *wasPlain false; an unmarked one is handed back unchanged with *wasPlain true.
bool unprotect(const QString &stored, QString *plain, bool *wasPlain)
{
    if (wasPlain)
        *wasPlain = false;
    if (plain)
        plain->clear();
    if (stored.isEmpty())
        return true;
    if (!isProtected(stored)) {
        if (plain)
            *plain = stored;
        if (wasPlain)
            *wasPlain = true;
        return true;
    }
    // sizeof counts the terminating NUL, so 7 - 1 skips the 6 marker characters. Stray characters
    // abort the decoding instead of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(int(sizeof(kMarker)) - 1).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    QByteArray key, out;
    // No key is created here: a new one could not decrypt a value made under another.
    if (!decoded || !userKey(false, &key) || !decrypt(key, *decoded, &out))
        return false;
    if (plain)
        *plain = QString::fromUtf8(out);
    return true;
}

} // namespace platform::secrets
