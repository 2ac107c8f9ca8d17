/*
 * Carries out the window-less worksheet commands. One lists the curriculum as tab-separated lines
 * to a stream. The other checks a request, resolves its entry by number or caption, and writes the
 * generated sheet as a PDF. Every failure message goes to standard error through fail, which also
 * gives the exit code.
 */
#include "worksheets/worksheetcommand.h"

#include "worksheets/curriculum.h"
#include "worksheets/sheetpainter.h"
#include "worksheets/worksheet.h"
#include "tables/exportfile.h"

#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

constexpr int Wrong = 2;
constexpr int NotWritten = 1;

// No error check is made per line. The caller checks the stream once after flushing.
void write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = (text + u"\n"_s).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Entries are numbered from 1 here, in the full listing and in the candidate list alike.
QString entryLine(int index)
{
    const CurriculumEntry &entry = curriculum().at(index);
    return QString::number(index + 1) + u"\t"_s + entry.tab + u"\t"_s + entry.group + u"\t"_s + entry.caption;
}

int fail(const QString &message, int code = Wrong)
{
    write(stderr, message);
    return code;
}

} // namespace

int listWorksheets(std::FILE *out)
{
    for (int i = 0; i < curriculum().size(); ++i)
        write(out, entryLine(i));
    // A full disk or a closed pipe shows only when the buffer goes out.
    if (std::fflush(out) != 0 || std::ferror(out))
        return fail(u"无法写出练习列表："_s + fileErrorCause(errno), NotWritten);
    return 0;
}

int writeWorksheet(const WorksheetRequest &request)
{
    if (request.wanted.trimmed().isEmpty())
        return fail(u"请用 --worksheet 给出练习的序号或名称（序号见 --list-worksheets）。"_s);
    if (request.pdf.isEmpty())
        return fail(u"请用 --pdf 给出要写入的 PDF 文件名。"_s);
    // Without --seed the set number is random in 0…999999. A given seed must parse as an unsigned
    // 32-bit integer.
    quint32 seed = QRandomGenerator::global()->bounded(1000000u);
    if (!request.seed.isEmpty()) {
        bool ok = false;
        seed = request.seed.toUInt(&ok);
        if (!ok)
            return fail(u"套号必须是 0 到 4294967295 之间的整数：%1"_s.arg(request.seed));
    }

    const EntryLookup found = findEntry(request.wanted, request.tab, request.group);
    // No index means either no match at all or several matches. For several, each one is listed so
    // the user can pick, and both cases return 2.
    if (!found.index) {
        if (found.candidates.isEmpty())
            return fail(u"没有这个练习：%1（所有练习见 --list-worksheets）"_s.arg(request.wanted));
        QStringList lines{u"练习“%1”有 %2 处，请用序号或 --tab、--group 指明是哪一个："_s.arg(request.wanted).arg(found.candidates.size())};
        for (int candidate : found.candidates)
            lines.append(entryLine(candidate));
        return fail(lines.join(u"\n"_s));
    }

    QString error;
    if (!saveWorksheetPdf(makeWorksheet(curriculum().at(*found.index), seed), request.pdf, &error))
        return fail(error, NotWritten);
    return 0;
}

} // namespace abacolo
