/*
 * Runs the --recognise command. It opens the named file, or standard input for "-", passes each
 * character that InkFileReader yields to a DigitReader with the built-in model, and writes one
 * answer line per character into a temporary file. That file is copied to standard output only
 * after the whole input has been read without error, so any failure leaves standard output empty.
 * Messages go to standard error, and the exit code is 2 or 1 as recognisecommand.h lists.
 */
#include "handwriting/recognisecommand.h"

#include "handwriting/digitreader.h"
#include "handwriting/inkfile.h"

#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

constexpr int Wrong = 2;
constexpr int Unreadable = 1;

int fail(const QString &message, int code)
{
    std::fputs((message + u'\n').toUtf8().constData(), stderr);
    return code;
}

// Copies the answers kept aside to standard output once every line has been read.
bool copyOut(std::FILE *answers)
{
    // Rewinds to read back, from the start, everything written during the loop.
    std::rewind(answers);
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, answers)) > 0) {
        if (std::fwrite(buffer, 1, count, stdout) != count)
            return false;
    }
    // The fflush makes a failed write of stdout's last buffered bytes show here, not at exit.
    return !std::ferror(answers) && std::fflush(stdout) == 0;
}

} // namespace

int runRecogniseCommand(int argc, const char *const *argv)
{
    if (argc != 3 || std::strcmp(argv[1], "--recognise") != 0)
        return fail(u"用法：abacolo --recognise 文件（“-”表示标准输入）"_s, Wrong);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const bool standardInput = std::strcmp(argv[2], "-") == 0;
    std::FILE *input = standardInput ? stdin : std::fopen(argv[2], "r");
    if (!input)
        return fail(u"无法读取文件 %1：%2"_s.arg(name, QString::fromLocal8Bit(std::strerror(errno))), Unreadable);
    // The answers wait in a file of their own: a malformed line further on must leave standard
    // output empty, and a long input must not be held in memory.
    std::FILE *answers = std::tmpfile();
    if (!answers) {
        if (!standardInput)
            std::fclose(input);
        return fail(u"无法建立临时文件：%1"_s.arg(QString::fromLocal8Bit(std::strerror(errno))), Unreadable);
    }
    const DigitReader reader;
    InkFileReader file(input);
    Ink ink;
    std::string label;
    InkFileReader::Status status;
    while ((status = file.next(ink, label)) == InkFileReader::Status::Character) {
        const std::vector<DigitGuess> guesses = reader.read(ink);
        // Guesses come best first, so the front is the digit read; "?" stands for no digit.
        const char answer[2] = { guesses.empty() ? '?' : char('0' + guesses.front().digit), '\n' };
        // The result of this write is not checked; a failed write shows later through
        // ferror(answers).
        std::fwrite(answer, 1, 2, answers);
    }
    // Standard input is left open; only a file this function opened is closed.
    if (!standardInput)
        std::fclose(input);
    int code = 0;
    // Malformed is tested first, so a bad line is reported with code 2 even if the answers file
    // also failed.
    if (status == InkFileReader::Status::Malformed)
        code = fail(u"%1 第 %2 行不是笔画（应为以空格分隔的“x,y”坐标）。"_s.arg(name).arg(file.line()), Wrong);
    else if (status == InkFileReader::Status::Unreadable || std::ferror(answers))
        code = fail(u"无法读取文件 %1。"_s.arg(name), Unreadable);
    else if (!copyOut(answers))
        code = fail(u"无法写出结果。"_s, Unreadable);
    std::fclose(answers);
    return code;
}

} // namespace abacolo
