/*
 * Reads the program's arguments and answers whatever can be answered without opening a window.
 * parseCommandLine sorts the arguments into one action. answerCommandLine then prints the help or
 * version text, passes everything to the handwriting recogniser, or runs the worksheet listing or
 * PDF export under a throwaway offscreen QGuiApplication. It returns nothing only when the windows
 * should start, and missingDisplay is the separate check that runs before they do. Exit codes are
 * 0 for success, 1 when output could not be written and 2 for wrong arguments.
 */
#include "shell/commandline.h"

#include "handwriting/recognisecommand.h"

#include "services/datadirectory.h"
#include "tables/apperror.h"
#include "tables/exportfile.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <array>
#include <cerrno>
#include <functional>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

// Exit code for output or files that could not be written; the help text calls it code 1.
constexpr int NotWritten = 1;
// Exit code for arguments that make no sense; nothing is written besides the complaint and the
// help.
constexpr int Wrong = 2;

// Qt's own options, read by the application object: these take a value …
constexpr std::array QtValueOptions{"platform", "platformpluginpath", "platformtheme", "plugin",
                                    "qwindowgeometry", "geometry", "qwindowicon", "icon",
                                    "qwindowtitle", "title", "session", "display", "name",
                                    "style", "stylesheet", "qmljsdebugger"};
// … and these none.
constexpr std::array QtFlagOptions{"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// Qt takes an option with one dash or two, and a value after it or after '='.
QString qtOptionName(const QString &argument)
{
    // A lone "-" or anything not starting with a dash is no option. "--" strips to an empty name,
    // and an empty name matches no known option.
    if (!argument.startsWith(u'-') || argument.size() < 2)
        return QString();
    QString name = argument.mid(argument.startsWith(u"--"_s) ? 2 : 1);
    // Drops any "=value", so "--style=fusion" and "-style" both give "style".
    return name.section(u'=', 0, 0);
}

template<size_t N>
bool among(const std::array<const char *, N> &names, const QString &name)
{
    for (const char *known : names) {
        if (name == QLatin1String(known))
            return true;
    }
    return false;
}

QString helpText()
{
    const DataFolders folders = dataFolders();
    // Installed copies keep progress in the per-user folder; otherwise the current folder is
    // named.
    const QString where = folders.installed
        ? QDir::toNativeSeparators(folders.userData)
            + u"\n  （即 $XDG_DATA_HOME/abacolo，通常是 ~/.local/share/abacolo；每位用户各有一份）\n"_s
        : u"当前文件夹（从构建目录运行时，它就是程序的数据文件夹）。\n"_s;
    return u"用法：abacolo [选项]\n"
           "Abacolo 数学乐园：家长和学龄前孩子一起练习数数、加减法和算术题。\n"
           "\n"
           "选项：\n"
           "  -h, --help            显示这段说明后退出\n"
           "  -v, --version         显示版本号后退出\n"
           "  --list-worksheets     列出所有练习纸，每行一个：序号、年龄、分组、名称\n"
           "  --worksheet 序号|名称  把这张练习纸存为 PDF（须与 --pdf 一起用），不打开窗口\n"
           "  --tab 年龄            名称在几处出现时，指明年龄（如 四岁）\n"
           "  --group 分组          名称在几处出现时，指明分组（如 20以内加法练习）\n"
           "  --seed 套号           印出页脚上这个套号的同一套题\n"
           "  --pdf 文件            要写入的 PDF 文件：只写新文件或覆盖 PDF 文件\n"
           "  --recognise 文件      识别文件里的手写数字（“-”表示标准输入），不打开窗口：\n"
           "                        每行一笔，笔上的点写成以空格分隔的“x,y”（y 向下），\n"
           "                        字与字之间空一行；每个字输出一行：认出的数字，认不出时输出“?”。\n"
           "                        格式不对时说明第几行并以代码 2 退出，什么也不输出；\n"
           "                        文件无法读取时以代码 1 退出。\n"
           "Qt 自己的选项（如 -platform、-style）照常可用。\n"
           "\n"
           "退出码：0 成功；1 文件或输出无法写入；2 参数不对（什么也不写）。\n"
           "\n"
           "孩子的进度（计数、上一张算术题、统计数字）和答题记录 history.db 保存在：\n  "_s
        + where
        + u"删除其中的表格文件即可把它重置，程序下次启动时会重新建立；删除 history.db 即清空答题记录。\n"
          "\n"
          "窗口按 1024 × 768 设计：能切换到这个分辨率时程序会切换；不能切换时（Wayland、"
          "没有这个模式的显示器）整个界面按比例放大并居中。在 Wayland 上程序使用 XWayland，"
          "除非设置了 QT_QPA_PLATFORM。\n"_s;
}

// Writes `text` whole; false when any of it, flushed, did not arrive.
bool print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // A short write is only part of the result, because stdio may still hold bytes that fail on
    // flush.
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    // Flushing here surfaces a failure now, while errno still describes it, rather than at exit.
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

int answer(std::FILE *out, std::FILE *err, const QString &text)
{
    if (print(out, text))
        return 0;
    // errno is read before the second print, which could overwrite it.
    const int error = errno;
    print(err, u"无法写出结果："_s + fileErrorCause(error) + u'\n');
    return NotWritten;
}

// The sheets draw with fonts on a paint device, never a screen: the offscreen platform, whatever
// was asked for on the command line or in the environment.
int runWithoutDisplay(const char *program, const std::function<int()> &run)
{
    // Qt requires argc and argv to stay valid for as long as the application object lives. The
    // program name is copied into static storage and the option strings are writable static
    // arrays, because QGuiApplication takes char * and may remove options it consumes.
    static QByteArray name;
    name = program;
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    // These replace the real arguments entirely, so any -platform or -display the user gave never
    // reaches Qt here.
    std::array<char *, 4> arguments{name.data(), platformOption, offscreen, nullptr};
    // Also set in the environment, so nothing Qt reads later can pick another platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        // Three arguments, not counting the terminating null.
        int count = 3;
        QGuiApplication app(count, arguments.data());
        return run();
    } catch (const AppError &e) {
        print(stderr, e.message() + u'\n');
    } catch (const std::exception &e) {
        reportDetail(QString::fromLocal8Bit(e.what()));
        print(stderr, u"程序出错，没有完成。\n"_s);
    }
    // Reached only after an exception, whose message has already gone to stderr.
    return NotWritten;
}

} // namespace

CommandLine parseCommandLine(int argc, const char *const *argv)
{
    CommandLine line;
    // Returns a copy of the line marked Wrong, so every error path can simply return wrong(...).
    auto wrong = [&line](const QString &problem) {
        line.action = CommandLine::Action::Wrong;
        line.problem = problem;
        return line;
    };
    bool help = false;
    bool version = false;
    bool list = false;
    bool sheet = false;
    QStringList sheetOptions; // given besides --worksheet itself
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // The recogniser reads its arguments itself, and says what is wrong with them.
        if (argument == u"--recognise"_s) {
            line.action = CommandLine::Action::Recognise;
            return line;
        }
        if (argument == u"-h"_s || argument == u"--help"_s) {
            help = true;
            continue;
        }
        if (argument == u"-v"_s || argument == u"--version"_s) {
            version = true;
            continue;
        }
        if (argument == u"--list-worksheets"_s) {
            list = true;
            continue;
        }
        // The part before '=' picks the option, so "--pdf=out.pdf" and "--pdf out.pdf" both set
        // the pdf value.
        const QString option = argument.section(u'=', 0, 0);
        QString *value = option == u"--worksheet"_s ? &line.worksheet.wanted
                       : option == u"--tab"_s       ? &line.worksheet.tab
                       : option == u"--group"_s     ? &line.worksheet.group
                       : option == u"--seed"_s      ? &line.worksheet.seed
                       : option == u"--pdf"_s       ? &line.worksheet.pdf
                                                    : nullptr;
        if (value) {
            // Without '=', the next argument is taken whatever it is, so "--pdf --help" sets the
            // PDF path to "--help". An empty value after '=' is kept as empty.
            if (argument.contains(u'='))
                *value = argument.section(u'=', 1);
            else if (i + 1 < argc)
                *value = QString::fromLocal8Bit(argv[++i]);
            else
                return wrong(u"参数 %1 后面缺少内容。"_s.arg(option));
            if (option == u"--worksheet"_s)
                sheet = true;
            else
                sheetOptions.append(option);
            continue;
        }
        const QString qt = qtOptionName(argument);
        if (among(QtValueOptions, qt)) {
            // qmljsdebugger needs its value after '='; every other Qt value option also takes the
            // next argument. The increment both skips that value and detects a missing one.
            if (!argument.contains(u'=') && qt != u"qmljsdebugger"_s && ++i >= argc)
                return wrong(u"参数 %1 后面缺少内容。"_s.arg(argument));
            continue;
        }
        // A flag option written with '=' is not recognised and falls through to the error.
        if (among(QtFlagOptions, qt) && !argument.contains(u'='))
            continue;
        return wrong(u"不认识的参数：%1"_s.arg(argument));
    }
    // Help wins over version, which wins over the listing, and neither is checked against the
    // worksheet options. The listing refuses any worksheet option, and --tab, --group, --seed or
    // --pdf without --worksheet is wrong, naming the first such option.
    if (help)
        line.action = CommandLine::Action::Help;
    else if (version)
        line.action = CommandLine::Action::Version;
    else if (list && (sheet || !sheetOptions.isEmpty()))
        return wrong(u"--list-worksheets 不带其他参数。"_s);
    else if (list)
        line.action = CommandLine::Action::ListWorksheets;
    else if (sheet)
        line.action = CommandLine::Action::Worksheet;
    else if (!sheetOptions.isEmpty())
        return wrong(u"参数 %1 只能与 --worksheet 一起用。"_s.arg(sheetOptions.first()));
    return line;
}

QString missingDisplay(int argc, const char *const *argv)
{
    // The environment gives the defaults; any -platform or -display argument overrides it, and the
    // last one given wins.
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString display = qEnvironmentVariable("DISPLAY");
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const QString name = qtOptionName(argument);
        if (name != u"platform"_s && name != u"display"_s)
            continue;
        const QString value = argument.contains(u'=') ? argument.section(u'=', 1)
                            : i + 1 < argc        ? QString::fromLocal8Bit(argv[++i])
                                                  : QString();
        (name == u"platform"_s ? platform : display) = value;
    }
    // With no platform named, a Wayland session may be Qt's choice.
    const bool x11 = platform.startsWith(u"xcb"_s) || (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (x11 && display.isEmpty())
        return u"无法打开窗口：没有可用的显示器（DISPLAY 未设置）。请在图形桌面中启动 Abacolo。"
               "不打开窗口的用法见 abacolo --help。"_s;
    return QString();
}

std::optional<int> answerCommandLine(int argc, const char *const *argv, std::FILE *out, std::FILE *err)
{
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::Start:
        // Start is the only action that returns no exit code.
        return std::nullopt;
    case CommandLine::Action::Help:
        return answer(out, err, helpText());
    case CommandLine::Action::Version:
        return answer(out, err, u"Abacolo "_s + QStringLiteral(ABACOLO_VERSION) + u'\n');
    case CommandLine::Action::Wrong:
        // The help goes to err after the problem; the exit code is 2 whether or not that print
        // succeeds.
        print(err, line.problem + u"\n\n"_s + helpText());
        return Wrong;
    case CommandLine::Action::Recognise:
        return runRecogniseCommand(argc, argv);
    case CommandLine::Action::ListWorksheets:
        // Listing needs fonts, so it also runs under the offscreen application.
        return runWithoutDisplay(argv[0], [out] { return listWorksheets(out); });
    case CommandLine::Action::Worksheet:
        break;
    }
    const DataFolders folders = dataFolders();
    // The data folders are passed to protectFromExports before any sheet is written.
    protectFromExports({folders.data, folders.userData});
    // The lambda captures line by reference, which is sound only because run() is called inside
    // runWithoutDisplay before this function returns.
    return runWithoutDisplay(argv[0], [&line] { return writeWorksheet(line.worksheet); });
}

} // namespace abacolo
