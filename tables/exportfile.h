#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace abacolo {

// What an export writes: a PDF, or a spreadsheet file (CSV).
enum class ExportKind { Pdf, Csv };

// The folders whose files an export must never reach (the data folder and the user's tables).
// Set once by the program; a link into one of them, or a file of the program's own there, is
// refused.
void protectFromExports(const QStringList &folders);

// Why `path` must not receive an export of `kind`, in Chinese; empty when it may. It may be a
// new file, or an existing regular file of the export's own kind (a PDF over a PDF, a text file
// named .csv over one); never a folder, a device, a table or any other file, nor a link into a
// protected folder.
QString exportRefusal(const QString &path, ExportKind kind);

// Writes `bytes` to `path` under the rule above: into a temporary file beside the target,
// every byte checked on disk, then renamed over it, so a failure leaves the old file as it
// was. Raises AppError with a Chinese message naming the file and the cause; the system's own
// words go to the standard error.
void writeExportFile(const QString &path, ExportKind kind, const QByteArray &bytes);

// The cause of a failed file operation with the system's error number, in Chinese.
QString fileErrorCause(int errorNumber);

} // namespace abacolo
