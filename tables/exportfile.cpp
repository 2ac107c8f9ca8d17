/*
 * Decides whether a path may receive a PDF or CSV export, and writes it so that a failure leaves
 * any old file intact. exportRefusal inspects the path without following links, checks where a
 * link leads, and hands existing files to refusalOfExisting. That function accepts only a regular
 * file whose first bytes are of the export's own kind, and rejects program files of any other
 * suffix in protected folders. writeExportFile re-runs that check, writes into a temporary file
 * beside the resolved target, keeps the old permission bits, syncs, re-checks and renames over the
 * target. protectFromExports fills the shared folder list that isProtected reads; until it is
 * called, nothing is protected.
 */
#include "tables/exportfile.h"

#include "tables/apperror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

// One list per process, replaced by protectFromExports and read by isProtected.
QStringList &protectedFolders()
{
    // cppcheck-suppress unassignedVariable ; filled through the reference returned
    static QStringList folders;
    return folders;
}

// The path with every link resolved, or empty when it does not exist.
QString resolved(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

bool isProtected(const QString &canonicalPath)
{
    // The '/' makes this a whole-component match: "/data" covers "/data/x.db" but not "/database".
    for (const QString &folder : std::as_const(protectedFolders())) {
        if (canonicalPath == folder || canonicalPath.startsWith(folder + u'/'))
            return true;
    }
    return false;
}

QString suffixOf(ExportKind kind)
{
    return kind == ExportKind::Pdf ? u"pdf"_s : u"csv"_s;
}

QString kindName(ExportKind kind)
{
    return kind == ExportKind::Pdf ? u"PDF 文件"_s : u"表格文件（CSV）"_s;
}

QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

// The first bytes of a regular file, or nothing with errno set.
std::optional<QByteArray> head(const QString &path, qsizetype size)
{
    // O_NOFOLLOW makes a link in the final component fail, so callers pass the already resolved
    // target.
    const int fd = ::open(local(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // close may change errno, so the read error is saved and restored for the caller.
            const int error = errno;
            ::close(fd);
            errno = error;
            return std::nullopt;
        }
        // End of file: a file shorter than size is returned truncated to the bytes read.
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(got);
    return bytes;
}

bool isOwnKind(const QByteArray &bytes, const QString &path, ExportKind kind)
{
    if (bytes.isEmpty())
        return true; // an empty file holds nothing to lose
    if (kind == ExportKind::Pdf)
        return bytes.startsWith("%PDF-");
    // A spreadsheet file is text: no NUL byte, as a table file or a picture would have.
    return QFileInfo(path).suffix().compare(u"csv"_s, Qt::CaseInsensitive) == 0 && !bytes.contains('\0');
}

QString cannotWrite(const QString &path, const QString &cause)
{
    return u"无法写入文件 “"_s + QDir::toNativeSeparators(path) + u"”："_s + cause;
}

// Why the existing file at `target` (links resolved) must not be replaced; empty when it may.
QString refusalOfExisting(const QString &shown, const QString &target, ExportKind kind)
{
    // stat follows links, so a link to a folder is reported as a folder.
    struct stat info{};
    if (::stat(local(target).constData(), &info) != 0)
        return cannotWrite(shown, fileErrorCause(errno));
    if (S_ISDIR(info.st_mode))
        return cannotWrite(shown, u"这是一个文件夹"_s);
    if (!S_ISREG(info.st_mode))
        return cannotWrite(shown, u"这是一个设备或特殊文件，不是普通文件"_s);
    // In a protected folder, a file with the export's suffix is not refused here; it still has to
    // pass the content check below.
    if (isProtected(target) && QFileInfo(target).suffix().compare(suffixOf(kind), Qt::CaseInsensitive) != 0)
        return cannotWrite(shown, u"这是程序自己的数据文件，不会被覆盖"_s);
    const std::optional<QByteArray> bytes = head(target, 64 * 1024);
    if (!bytes)
        return cannotWrite(shown, fileErrorCause(errno));
    if (!isOwnKind(*bytes, target, kind))
        return cannotWrite(shown, u"这个文件已存在，而且不是 "_s + kindName(kind) + u"，不会被覆盖"_s);
    return QString();
}

// Where the bytes go: the file itself, or the file a link names.
QString targetOf(const QString &absolute)
{
    const QFileInfo info(absolute);
    return info.isSymLink() ? resolved(absolute) : absolute;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write with data still pending is given EIO, so the caller always has an
        // errno to report.
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

mode_t newFileMode()
{
    // umask can only be read by setting it, so it is restored at once. A mask of 022 gives mode
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void protectFromExports(const QStringList &folders)
{
    QStringList canonical;
    for (const QString &folder : folders) {
        // Folders that do not exist resolve to empty and are skipped; duplicates after resolution
        // are kept once.
        const QString path = QFileInfo(folder).canonicalFilePath();
        if (!path.isEmpty() && !canonical.contains(path))
            canonical.append(path);
    }
    protectedFolders() = canonical;
}

QString exportRefusal(const QString &path, ExportKind kind)
{
    if (path.isEmpty())
        return u"没有给出要写入的文件名"_s;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    struct stat link{};
    // lstat does not follow links, so a link itself is seen here and its target checked
    // separately.
    if (::lstat(local(absolute).constData(), &link) == 0) {
        if (S_ISLNK(link.st_mode)) {
            const QString target = resolved(absolute);
            if (target.isEmpty())
                return cannotWrite(path, u"这是一个链接，它指向的位置不存在"_s);
            if (isProtected(target))
                return cannotWrite(path, u"这是指向程序数据文件夹的链接，不会写到那里"_s);
            return refusalOfExisting(path, target, kind);
        }
        return refusalOfExisting(path, absolute, kind);
    }
    // Any lstat failure other than "does not exist", such as EACCES, refuses with that cause.
    if (errno != ENOENT)
        return cannotWrite(path, fileErrorCause(errno));
    // A new file: its folder must be there, and the program's folders take only exports.
    const QFileInfo info(absolute);
    const QString folder = resolved(info.absolutePath());
    if (folder.isEmpty())
        return cannotWrite(path, u"文件夹 “"_s + QDir::toNativeSeparators(info.absolutePath()) + u"” 不存在"_s);
    if (!QFileInfo(folder).isDir())
        return cannotWrite(path, fileErrorCause(ENOTDIR));
    // A new file in a protected folder must carry the kind's suffix: report.pdf passes for a PDF
    // export, notes.txt does not.
    if (isProtected(folder) && info.suffix().compare(suffixOf(kind), Qt::CaseInsensitive) != 0)
        return cannotWrite(path, u"程序的数据文件夹里只能存 ."_s + suffixOf(kind) + u" 文件"_s);
    return QString();
}

void writeExportFile(const QString &path, ExportKind kind, const QByteArray &bytes)
{
    if (const QString refusal = exportRefusal(path, kind); !refusal.isEmpty())
        throw AppError(refusal);
    // Resolved the same way exportRefusal resolved it, so the checked file is the one replaced.
    const QString target = targetOf(QFileInfo(path).absoluteFilePath());
    const QFileInfo targetInfo(target);

    struct stat old{};
    const bool replacing = ::stat(local(target).constData(), &old) == 0;
    // Replacing keeps all permission bits, special ones included (07777); a new file gets 0666
    // minus the umask.
    const mode_t mode = replacing ? (old.st_mode & 07777) : newFileMode();

    // The temporary name sits in the target's own folder, so the rename stays within one file
    // system. mkostemp overwrites the XXXXXX in place, so temporary then holds the real name.
    QByteArray temporary = local(targetInfo.absolutePath() + u"/."_s + targetInfo.fileName() + u".XXXXXX"_s);
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        reportDetail(u"mkostemp "_s + QFile::decodeName(temporary) + u": "_s + QString::fromLocal8Bit(std::strerror(error)));
        throw AppError(cannotWrite(path, u"无法在文件夹 “"_s + QDir::toNativeSeparators(targetInfo.absolutePath())
                                             + u"” 里建立文件："_s + fileErrorCause(error)));
    }
    // Closes the descriptor only while it is open, removes the temporary file, logs the system's
    // words and throws; it never returns.
    auto fail = [&](const char *step, int error, bool open) {
        if (open)
            ::close(fd);
        ::unlink(temporary.constData());
        reportDetail(QString::fromLatin1(step) + u' ' + QFile::decodeName(temporary) + u": "_s
                     + QString::fromLocal8Bit(std::strerror(error)));
        throw AppError(cannotWrite(path, fileErrorCause(error)));
    };
    if (!writeAll(fd, bytes))
        fail("write", errno, true);
    if (::fchmod(fd, mode) != 0)
        fail("fchmod", errno, true);
    // Syncing before the rename means the new name never points at unwritten data.
    if (::fsync(fd) != 0)
        fail("fsync", errno, true);
    if (::close(fd) != 0)
        fail("close", errno, false);
    // The target may have changed while the bytes were written.
    if (const QString refusal = exportRefusal(path, kind); !refusal.isEmpty()) {
        ::unlink(temporary.constData());
        throw AppError(refusal);
    }
    // rename replaces the target in one step, so readers see either the old file or the complete
    // new one.
    if (::rename(temporary.constData(), local(target).constData()) != 0)
        fail("rename", errno, false);
    // The rename itself on disk.
    const int folder = ::open(local(targetInfo.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

QString fileErrorCause(int errorNumber)
{
    // Unlisted errno values still produce a message, one that carries the number.
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return u"没有写入权限"_s;
    case EROFS:
        return u"磁盘或文件夹是只读的"_s;
    case ENOSPC:
        return u"磁盘已满，请腾出空间后再试"_s;
    case EDQUOT:
        return u"超出了磁盘配额"_s;
    case EFBIG:
        return u"文件太大"_s;
    case ENOENT:
        return u"文件或文件夹不存在"_s;
    case ENOTDIR:
        return u"路径中有一部分不是文件夹"_s;
    case EISDIR:
        return u"这是一个文件夹"_s;
    case ENAMETOOLONG:
        return u"文件名太长"_s;
    case ELOOP:
        return u"链接层数太多"_s;
    case EBUSY:
    case ETXTBSY:
        return u"文件正被使用"_s;
    case EPIPE:
    case EBADF:
        return u"输出已关闭"_s;
    case EIO:
        return u"读写磁盘时出错：磁盘可能已拔出或有故障"_s;
    default:
        return u"系统报告错误（代码 "_s + QString::number(errorNumber) + u"）"_s;
    }
}

} // namespace abacolo
