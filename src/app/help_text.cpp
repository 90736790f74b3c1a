/*
 * Chooses between Russian and English for the --help and --version output and holds both versions
 * of each text. MessagesLanguage() reads the process's environment and hands two plain strings to
 * the overload that decides, which touches no global state and so can be tried with made-up
 * values. The Language it returns is then passed to HelpText or VersionText. Both return UTF-8
 * whatever the locale is, and the caller converts it line by line on the way out.
 */
#include "app/help_text.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>

namespace {

// Used for the version's first line only. The help texts spell the name out inside their literals,
// so a new name has to be put in there as well.
constexpr std::string_view kProgramName = "numerical-methods";

// The language of a locale name or of an entry of LANGUAGE: ru_RU.KOI8-R is Russian.
std::string_view LanguageCode(std::string_view name) { return name.substr(0, name.find_first_of("_.@")); }

// The dot in the last test matters: it takes in C.UTF-8 and other C locales with a charset, but
// not a longer locale name that merely begins with a C.
bool CLocale(std::string_view locale) { return locale == "C" || locale == "POSIX" || locale.starts_with("C."); }

}  // namespace

// Decides in a fixed order: the C locale, then the list, then the locale's own name. The C test
// must stay first, since it overrides the list: with C.UTF-8 and a list of "ru" the answer is
// English. With ru_RU.UTF-8 and "en:ru" the list is what counts, and the answer is English again.
Language MessagesLanguage(std::string_view messagesLocale, std::string_view languageList) {
  if (CLocale(messagesLocale)) return Language::English;
  // Without a list the locale alone decides: ru_RU.UTF-8 is cut to "ru" and gives Russian, while
  // de_DE.UTF-8 is cut to "de" and gives English.
  if (languageList.empty()) return LanguageCode(messagesLocale) == "ru" ? Language::Russian : Language::English;
  // Walks the entries between colons. For "de:ru", 5 characters long, the first pass takes 0 to 2,
  // "de", and moves start to 3; the second takes 3 to 5, "ru", and returns Russian. The condition
  // allows start to equal the size, as after the colon that ends "de:": substr then gives an empty
  // entry, which matches nothing. One step further substr would throw, and there the loop stops.
  for (std::size_t start = 0; start <= languageList.size();) {
    // The last entry has no colon after it, and find returns npos; min turns that into the end of
    // the list. Without it, end + 1 would wrap round to 0 and the walk would start over.
    const std::size_t end = std::min(languageList.find(':', start), languageList.size());
    const std::string_view code = LanguageCode(languageList.substr(start, end - start));
    if (code == "ru") return Language::Russian;
    // English needs its own test although it is also the fallback: without it "en:ru" would run on
    // to the second entry and give Russian.
    if (code == "en") return Language::English;
    start = end + 1;
  }
  // A list that names neither language ends here, and the locale's name is not looked at again:
  // "de:fr" under ru_RU.UTF-8 gives English.
  return Language::English;
}

// Changes the LC_MESSAGES category for the whole process and leaves the others alone, so the
// LC_CTYPE that main has set, on which the output's charset depends, is kept. The two C strings
// are only viewed, not copied, which is enough because the views are done with once the language
// is returned.
Language MessagesLanguage() {
  const char* locale = std::setlocale(LC_MESSAGES, "");
  const char* languageList = std::getenv("LANGUAGE");
  // setlocale returns null when the environment names a locale the system does not have. It then
  // counts as "C", so the text is English even if LANGUAGE asks for Russian. An unset LANGUAGE
  // becomes an empty list.
  return MessagesLanguage(locale ? locale : "C", languageList ? languageList : "");
}

// One line of the text a line of code.
// clang-format off
std::string HelpText(Language language) {
  if (language == Language::Russian) {
    // The adjacent literals join into one string, so each line needs its own \n, the last one too:
    // main's output loop writes only up to a newline and would drop a tail without one. Width is
    // counted in characters, not bytes, as a Cyrillic letter takes two bytes in UTF-8. The count
    // of 20 numbers is typed in by hand, while print_results.cpp computes it from the matrix's
    // size, so the two have to be kept in step.
    return "Использование: numerical-methods [--terminal | --window] [--sound | --mute]\n"
           "       numerical-methods --help | --version\n"
           "       numerical-methods --print gauss [--pivot] [ЧИСЛА... | -] [--steps]\n"
           "                         [--format Ф]\n"
           "       numerical-methods --print newton | runge-kutta [--steps] [--format Ф]\n"
           "       numerical-methods --print plot ФАЙЛ.png\n"
           "       numerical-methods [--print ...] --variant ФАЙЛ [--name ИМЯ] | КЛЮЧИ...\n"
           "ЧИСЛЕННЫЕ МЕТОДЫ: метод Гаусса, метод Ньютона и метод Рунге - Кутты на экране,\n"
           "с управлением мышью или клавишами.\n"
           "\n"
           "  --terminal  работать в терминале, из которого программа запущена\n"
           "  --window    работать в собственном окне\n"
           "  --sound     подавать звуки щелчков, и через ssh тоже\n"
           "  --mute      не подавать звуков (паузы на их месте остаются)\n"
           "  --help      показать эту справку и выйти\n"
           "  --version   показать версию и выйти\n"
           "  --print     вывести то, что показывает экран метода, на стандартный вывод,\n"
           "              и выйти: gauss решает систему из 20 данных чисел (по строкам,\n"
           "              правая часть каждого уравнения последней; без чисел или с -\n"
           "              они читаются со стандартного ввода; --pivot: с выбором\n"
           "              ведущего элемента по столбцу); newton и runge-kutta выводят\n"
           "              свои таблицы; plot записывает графический экран в ФАЙЛ.png\n"
           "  --steps     с --print: экраны шагов решения вместо результатов\n"
           "  --format Ф  с --print: text (строки экрана, по умолчанию), csv, markdown,\n"
           "              latex (документ для pdflatex) или json\n"
           "  --variant   свой вариант студента из файла вариантов, каждый под своим\n"
           "              [именем]; с --print все по очереди, иначе --name или первый\n"
           "  --name      вариант из файла, который нужно взять\n"
           "  КЛЮЧИ       ключи варианта как параметры, каждый со своим значением:\n"
           "              --newton F(X) [--x0 X0] [--eps EPS] [--from A --to B]\n"
           "              --runge-kutta F(X,Y) [--x0] [--y0] [--h] [--to|--count] [--exact]\n"
           "              например --newton 'x^3-2*x-5' --x0 2; без --print программа\n"
           "              открывается на экране этого метода\n"
           "\n"
           "Без параметров программа работает в терминале, из которого запущена, а\n"
           "запущенная с рабочего стола - в окне. Звуки щелчков подаются на звуковую карту\n"
           "машины, где работает программа; через ssh (заданы SSH_CONNECTION или SSH_TTY)\n"
           "эта карта далеко от пользователя, и звуки подаются только с --sound.\n"
           "См. numerical-methods(1).\n"
           "\n"
           "Клавиши:\n"
           "  Up, Down, Tab, Shift+Tab  к предыдущему или следующему пункту меню или кнопке\n"
           "  Left, Right               указатель на клетку в сторону\n"
           "  Enter, Space              щелчок там, где указатель\n"
           "  Esc                       назад в меню, и из ввода метода Гаусса;\n"
           "                            закрывает график; на титульном экране ничего\n"
           "  S (Ы)                     на результатах метода: шаги решения по страницам\n"
           "  Left, Right, PgUp, PgDn   в шагах: предыдущая или следующая страница\n"
           "  Home, End, Esc            в шагах: первая, последняя страница; назад\n"
           "  Backspace                 стереть последний введённый символ\n"
           "  P (З)                     система Гаусса с выбором главного элемента\n"
           "  V (М)                     свой вариант на экранах Ньютона и Рунге - Кутта\n"
           "  Alt+Enter                 полный экран и обратно (окно)\n"
           "  Ctrl+L, Ctrl+Z, Ctrl+C    перерисовать, приостановить, завершить (терминал)\n";
  }
  // Any language but Russian gets this text. It has the same options and keys in the same order as
  // the Russian one, and a change to either belongs in both. It is not pure ASCII: the program's
  // title and the second key names, such as Ы, are Cyrillic, so it needs the conversion to the
  // locale's charset too.
  return "Usage: numerical-methods [--terminal | --window] [--sound | --mute]\n"
         "       numerical-methods --help | --version\n"
         "       numerical-methods --print gauss [--pivot] [NUMBERS... | -] [--steps]\n"
         "                         [--format F]\n"
         "       numerical-methods --print newton | runge-kutta [--steps] [--format F]\n"
         "       numerical-methods --print plot FILE.png\n"
         "       numerical-methods [--print ...] --variant FILE [--name NAME] | KEYS...\n"
         "ЧИСЛЕННЫЕ МЕТОДЫ: Gauss elimination, Newton's method and the Runge-Kutta method,\n"
         "worked on screen and driven by the mouse or the keys.\n"
         "\n"
         "  --terminal  run in the terminal it was started in\n"
         "  --window    run in a window of its own\n"
         "  --sound     play the click tones, over ssh too\n"
         "  --mute      play no tones (the program keeps their pauses)\n"
         "  --help      show this help and exit\n"
         "  --version   show the version and exit\n"
         "  --print     write what a method's screen shows to standard output, and exit:\n"
         "              gauss solves the 20 numbers given (row by row, each right-hand\n"
         "              side last; read from standard input when none or - is given;\n"
         "              --pivot: with the choice of the leading element by column);\n"
         "              newton and runge-kutta write their tables; plot writes the\n"
         "              graphics screen to FILE.png\n"
         "  --steps     with --print: the steps view's screens in place of the results\n"
         "  --format F  with --print: text (the screen's rows, the default), csv,\n"
         "              markdown, latex (a document for pdflatex) or json\n"
         "  --variant   a student's own variant, from a file of variants each under\n"
         "              its [name]; with --print each in turn, else --name's or the first\n"
         "  --name      the variant of the file to take\n"
         "  KEYS        a variant's keys as options, each with its value:\n"
         "              --newton F(X) [--x0 X0] [--eps EPS] [--from A --to B]\n"
         "              --runge-kutta F(X,Y) [--x0] [--y0] [--h] [--to|--count] [--exact]\n"
         "              e.g. --newton 'x^3-2*x-5' --x0 2; without --print the program\n"
         "              opens at that method's screen\n"
         "\n"
         "Without an option it runs in the terminal it was started in or, started from the\n"
         "desktop, in a window. The click tones play on the sound card of the machine it\n"
         "runs on; over ssh (SSH_CONNECTION or SSH_TTY set) that card is far from the\n"
         "user, and they play only with --sound. See numerical-methods(1).\n"
         "\n"
         "Keys:\n"
         "  Up, Down, Tab, Shift+Tab  to the previous or next menu item or button\n"
         "  Left, Right               the pointer one cell to the side\n"
         "  Enter, Space              click where the pointer is\n"
         "  Esc                       back to the menu, also from the Gauss entry;\n"
         "                            closes the graph; nothing on the title screen\n"
         "  S (Ы)                     on a method's results: the steps, page by page\n"
         "  Left, Right, PgUp, PgDn   in the steps: the page before or after\n"
         "  Home, End, Esc            in the steps: the first, the last page; back\n"
         "  Backspace                 take back the last character typed\n"
         "  P (З)                     the Gauss system with the choice of the pivot\n"
         "  V (М)                     your own equation on the Newton, Runge-Kutta screens\n"
         "  Alt+Enter                 full screen on and off (window)\n"
         "  Ctrl+L, Ctrl+Z, Ctrl+C    redraw, suspend, end (terminal)\n";
}

// PROGRAM_VERSION has to expand to a string literal, because it is joined with the literals on
// both sides of it before the + is applied. The name is made a std::string first, since a
// string_view cannot be added to a literal with +.
std::string VersionText(Language language) {
  if (language == Language::Russian) {
    return std::string(kProgramName) + " " PROGRAM_VERSION "\n"
           "Copyright (C) 2026 авторы программы ЧИСЛЕННЫЕ МЕТОДЫ\n"
           "Лицензия MIT <https://opensource.org/licenses/MIT>.\n"
           "Это свободная программа: её можно изменять и распространять.\n"
           "НИКАКИХ ГАРАНТИЙ не предоставляется в пределах, допускаемых законом.\n";
  }
  return std::string(kProgramName) + " " PROGRAM_VERSION "\n"
         "Copyright (C) 2026 The ЧИСЛЕННЫЕ МЕТОДЫ authors\n"
         "License MIT <https://opensource.org/licenses/MIT>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}
// clang-format on
