/*
 * Checks how a variant, the set of tasks and numbers for the numerical methods, is read from its
 * three sources: a text file, single settings and an address query. Single settings and queries
 * pass through ReadVariant, which picks the method, fills in defaults and checks each value; a
 * query is first split into settings by ReadAddressQuery. VariantQuery goes the other way and
 * writes a variant as a link, which must read back as the same variant. Error texts are compared
 * word for word, including the place they blame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "variant/variant.h"
#include "variant/variant_address.h"
#include "variant/variant_file.h"
#include "variant/variant_settings.h"

namespace {

// The file name only labels errors here, as the text is passed in directly. A failed read is
// reported with its error, but the test goes on with whatever was read.
std::vector<Variant> ReadText(const std::string& text) {
  std::vector<Variant> variants;
  std::string error;
  EXPECT_TRUE(ReadVariantText(text, "tasks.txt", variants, error)) << error;
  return variants;
}

std::string ErrorOf(const std::string& text) {
  std::vector<Variant> variants;
  std::string error;
  EXPECT_FALSE(ReadVariantText(text, "tasks.txt", variants, error)) << text;
  return error;
}

TEST(VariantFile, VariantsUnderTheirNames) {
  // The layout varies on purpose: a comment after a value, a CRLF line end, blank and indented
  // lines, and a decimal comma. None of it may reach the values.
  const std::vector<Variant> variants = ReadText(
      "# Лабораторная работа 3\n"
      "[Иванов]\n"
      "newton = x^3 - 2*x - 5   # the classic\n"
      "x0 = 2\r\n"
      "eps = 1e-6\n"
      "\n"
      "[Петров]\n"
      "  runge-kutta = x*y/2\n"
      "  y0 = 1\n"
      "  h = 0,1\n"
      "  count = 10\n"
      "[Сидоров]\n"
      "gauss = 1 1 0 0 2  1 1 1 0 3  0 1 1 1 3  0 0 1 1 2\n"
      "pivot = yes\n"
      "[both]\n"
      "newton = cos(x) - x\n"
      "newton.x0 = 1\n"
      "runge-kutta = y\n"
      "runge-kutta.to = 1\n");
  ASSERT_EQ(variants.size(), 4u);
  EXPECT_EQ(variants[0].name, "Иванов");
  ASSERT_TRUE(variants[0].newton);
  EXPECT_EQ(variants[0].newton->formula, "x^3 - 2*x - 5");
  EXPECT_EQ(variants[0].newton->x0, 2);
  EXPECT_EQ(variants[0].newton->eps, 1e-6);
  EXPECT_FALSE(variants[0].rungeKutta || variants[0].gauss);

  ASSERT_TRUE(variants[1].rungeKutta);
  EXPECT_EQ(variants[1].rungeKutta->h, 0.1);
  EXPECT_EQ(variants[1].rungeKutta->count, 10);
  EXPECT_FALSE(variants[1].rungeKutta->to);      // count in place of the PC's end
  EXPECT_EQ(variants[1].rungeKutta->exact, "");  // the PC's solution is not this equation's
  EXPECT_EQ(RungeKuttaStepCount(*variants[1].rungeKutta), 10);

  ASSERT_TRUE(variants[2].gauss);
  EXPECT_TRUE(variants[2].gauss->pivot);
  // The 20 numbers are four rows of five, each with its right-hand side last: index 4 ends the
  // first row and index 19 the fourth.
  EXPECT_EQ(variants[2].gauss->numbers[4], 2);
  EXPECT_EQ(variants[2].gauss->numbers[19], 2);

  ASSERT_TRUE(variants[3].newton && variants[3].rungeKutta);
  EXPECT_EQ(variants[3].newton->x0, 1);
  EXPECT_EQ(variants[3].newton->eps, 0.0001);  // the PC's
  EXPECT_EQ(variants[3].rungeKutta->x0, 0);
  // Neither h nor count is given, so the default step of 0.1 applies: from x0 = 0 to 1 makes 10
  // steps.
  EXPECT_EQ(RungeKuttaStepCount(*variants[3].rungeKutta), 10);
}

TEST(VariantFile, AFileWithoutNamesIsOneVariant) {
  // The text starts with a UTF-8 byte order mark, which must be skipped or it would become part of
  // the first key.
  const std::vector<Variant> variants = ReadText("\xEF\xBB\xBFnewton = x^2 - 2\nx0 = 1\n");
  ASSERT_EQ(variants.size(), 1u);
  EXPECT_EQ(variants[0].name, "");
  EXPECT_EQ(variants[0].newton->x0, 1);
}

TEST(VariantFile, ErrorsNameTheFileTheLineAndWhatIsWrong) {
  // Mistakes in a line give its number, while a text with no variant at all gives only the file.
  // Positions inside a formula count from 1: sqrt(x has six characters, so the missing bracket is
  // at position 7.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "tasks.txt: нет ни одного варианта"},
      {"# nothing\n\n", "tasks.txt: нет ни одного варианта"},
      {"[a]\nnewton x^2\n", "tasks.txt, строка 2: нет знака = между ключом и значением"},
      {"[a]\n = 2\n", "tasks.txt, строка 2: нет ключа перед ="},
      {"[a\n", "tasks.txt, строка 1: нет закрывающей ] после имени варианта"},
      {"[ ]\n", "tasks.txt, строка 1: нет имени варианта между [ и ]"},
      {"[a]\nnewton = x\n[a]\nnewton = x\n", "tasks.txt, строка 3: вариант a уже есть: tasks.txt, строка 1"},
      {"newton = x\n[a]\nnewton = x\n", "tasks.txt, строка 1: ключ до первого [имени] варианта"},
      {"[a]\n[b]\nnewton = x\n", "tasks.txt, строка 1: в варианте a нет ни одного ключа"},
      {"[a]\nnewton = sqrt(x\n", "tasks.txt, строка 2: newton: нет закрывающей скобки: позиция 7"},
      {"[a]\nnewton = x\nx0 = 1\nx0 = 2\n", "tasks.txt, строка 4: x0: задан второй раз, впервые: tasks.txt, строка 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}

TEST(VariantFile, AFileThatCannotBeReadIsNamed) {
  std::vector<Variant> variants;
  std::string error;
  EXPECT_FALSE(ReadVariantFile("/nonexistent/tasks.txt", variants, error));
  // Only the beginning is compared, because the reason after it may differ between systems; rfind
  // from position 0 matches at the start or not at all.
  EXPECT_EQ(error.rfind("/nonexistent/tasks.txt: не читается: ", 0), 0u) << error;
}

// Without a method the settings have to name one themselves; with it, keys are read as that
// method's even when its own key is absent.
std::string SettingsError(const std::vector<VariantSetting>& settings,
                          std::optional<VariantMethod> method = std::nullopt) {
  Variant variant;
  std::string error;
  EXPECT_FALSE(ReadVariant(settings, method, variant, error));
  return error;
}

TEST(VariantSettings, EachKeyIsChecked) {
  // Each setting is a key, a value and the place it came from, and that place opens the error
  // message. In the step checks the blame falls on to when it was given, otherwise on the key that
  // made the default end unreachable: x0 = 1 already stands on the default end of 1, and h = 0.3
  // would need 3.33 steps. Likewise to = 2 with h = 0.001 would take 2000 steps, over the limit of
  // 1000.
  struct Case {
    std::vector<VariantSetting> settings;
    const char* error;
  } cases[] = {
      {{{"x0", "1", "--x0"}}, "--x0: x0: в варианте нет метода: newton, runge-kutta или gauss"},
      {{{"newton", "x", "a"}, {"runge-kutta", "y", "b"}, {"x0", "1", "c"}},
       "c: x0: в варианте несколько методов: нужно newton.x0 или runge-kutta.x0"},
      {{{"newton", "x", "a"}, {"gauss", "1", "b"}, {"pivot", "yes", "c"}},
       "c: pivot: в варианте несколько методов: нужно gauss.pivot"},
      {{{"newton", "x", "a"}, {"runge-kutta.x0", "1", "b"}}, "b: runge-kutta.x0: в варианте нет runge-kutta"},
      {{{"newton", "x", "a"}, {"newton.y0", "1", "b"}}, "b: newton.y0: неизвестный ключ"},
      {{{"newton", "x", "a"}, {"x1", "1", "b"}}, "b: x1: неизвестный ключ"},
      {{{"newton", "x", "a"}, {"h", "1", "b"}}, "b: h: у newton нет такого ключа"},
      {{{"newton", "x*y", "a"}}, "a: newton: неизвестное имя y: позиция 3"},
      {{{"newton", " ", "a"}}, "a: newton: нет значения"},
      {{{"newton", "x", "a"}, {"x0", "two", "b"}}, "b: x0: не число: two"},
      {{{"newton", "x", "a"}, {"eps", "0", "b"}}, "b: eps: нужно число больше нуля: 0"},
      {{{"newton", "x", "a"}, {"from", "1", "b"}}, "b: from: from и to задаются вместе"},
      {{{"newton", "x", "a"}, {"from", "1", "b"}, {"to", "1", "c"}}, "c: to: нужно from меньше to"},
      {{{"runge-kutta", "x+y", "a"}, {"exact", "y", "b"}}, "b: exact: неизвестное имя y: позиция 1"},
      {{{"runge-kutta", "y", "a"}, {"h", "-0.1", "b"}}, "b: h: нужно число больше нуля: -0.1"},
      {{{"runge-kutta", "y", "a"}, {"count", "1001", "b"}}, "b: count: нужно целое число от 1 до 1000: 1001"},
      {{{"runge-kutta", "y", "a"}, {"count", "2.5", "b"}}, "b: count: нужно целое число от 1 до 1000: 2.5"},
      {{{"runge-kutta", "y", "a"}, {"to", "2", "b"}, {"count", "20", "c"}}, "c: count: задаётся to или count, не оба"},
      {{{"runge-kutta", "y", "a"}, {"h", "0.3", "b"}, {"to", "1", "c"}},
       "c: to: to = 1 и h = 0.3: от x0 до to не целое число шагов"},
      {{{"runge-kutta", "y", "a"}, {"to", "1.05", "c"}},
       "c: to: to = 1.05 и h = 0.1: от x0 до to не целое число шагов"},
      {{{"runge-kutta", "y", "a"}, {"h", "0.001", "b"}, {"to", "2", "c"}},
       "c: to: to = 2 и h = 0.001: шагов больше 1000"},
      {{{"runge-kutta", "y", "a"}, {"to", "-1", "c"}},
       "c: to: to = -1 и h = 0.1: to должно быть дальше x0 хотя бы на шаг"},
      {{{"runge-kutta", "y", "a"}, {"x0", "1", "b"}},
       "b: x0: to = 1 и h = 0.1: to должно быть дальше x0 хотя бы на шаг"},
      {{{"runge-kutta", "y", "a"}, {"h", "0.3", "b"}}, "b: h: to = 1 и h = 0.3: от x0 до to не целое число шагов"},
      {{{"gauss", "1 2 3", "a"}}, "a: gauss: нужно 20 чисел, а их 3"},
      {{{"gauss", "1 2 x 4", "a"}}, "a: gauss: не число: x"},
      {{{"gauss", "1 1 0 0 2 1 1 1 0 3 0 1 1 1 3 0 0 1 1 2", "a"}, {"pivot", "да", "b"}},
       "b: pivot: нужно yes или no: да"},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsError(c.settings), c.error);
}

TEST(VariantSettings, TheMethodPrintedTakesKeysWithoutItsOwn) {
  Variant variant;
  std::string error;
  // No equation is given, so the method passed in decides where eps belongs and the default
  // equation stays.
  ASSERT_TRUE(ReadVariant({{"eps", "1e-6", "--eps"}}, VariantMethod::kNewton, variant, error)) << error;
  ASSERT_TRUE(variant.newton);
  EXPECT_EQ(variant.newton->formula, NewtonVariant{}.formula);  // the PC's equation
  EXPECT_EQ(variant.newton->eps, 1e-6);

  ASSERT_TRUE(ReadVariant({{"h", "0.05", "--h"}}, VariantMethod::kRungeKutta, variant, error)) << error;
  ASSERT_TRUE(variant.rungeKutta);
  EXPECT_EQ(variant.rungeKutta->exact, "exp(x^2/4)");  // the PC's equation keeps its solution
  // The default range from 0 to 1 in steps of 0.05 makes 20 steps.
  EXPECT_EQ(RungeKuttaStepCount(*variant.rungeKutta), 20);

  EXPECT_EQ(SettingsError({{"y0", "2", "--y0"}}, VariantMethod::kNewton), "--y0: y0: у newton нет такого ключа");
}

TEST(VariantAddress, KeysAsInAFileAndAPlusIsAPlus) {
  std::vector<VariantSetting> settings;
  std::string error;
  // The leading question mark is optional and the empty pair between the two ampersands is
  // skipped. A plus stays a plus, not a space as in form encoding, since formulas need it.
  ASSERT_TRUE(ReadAddressQuery("?newton=x%5E3-2*x+5&x0=2&&eps=1e-6", settings, error)) << error;
  Variant variant;
  ASSERT_TRUE(ReadVariant(settings, std::nullopt, variant, error)) << error;
  EXPECT_EQ(variant.newton->formula, "x^3-2*x+5");
  EXPECT_EQ(variant.newton->x0, 2);
  EXPECT_EQ(variant.newton->eps, 1e-6);

  // The same settings vector is passed again, so the read has to replace what it held: with newton
  // left over, a bare h would be refused as ambiguous between two methods.
  ASSERT_TRUE(ReadAddressQuery("runge-kutta=x*y&h=0%2C5", settings, error));
  ASSERT_TRUE(ReadVariant(settings, std::nullopt, variant, error)) << error;
  EXPECT_EQ(variant.rungeKutta->h, 0.5);

  // The percent sign needs two hex digits and only one follows, so the whole pair is quoted in the
  // error. The next query fails for want of an equals sign.
  EXPECT_FALSE(ReadAddressQuery("newton=x%5", settings, error));
  EXPECT_EQ(error, "адрес: не прочесть newton=x%5");
  EXPECT_FALSE(ReadAddressQuery("pivot", settings, error));
  EXPECT_EQ(error, "адрес: не прочесть pivot");
  ASSERT_TRUE(ReadAddressQuery("newton=x&x0=a", settings, error));
  EXPECT_FALSE(ReadVariant(settings, std::nullopt, variant, error));
  // Settings from a query carry the word for address as their place, so later errors from
  // ReadVariant point back to it.
  EXPECT_EQ(error, "адрес: x0: не число: a");
}

// The link of a variant opens the same variant.
TEST(VariantAddress, TheLinkReadsBackAsTheVariant) {
  // The second variant has two methods, so its keys carry the method's name; the link must keep
  // these prefixes to be readable again.
  const std::vector<Variant> variants = ReadText(
      "[one]\nnewton = x^3 - 2*x + 5\nx0 = 0.1\nfrom = -3\nto = 3\n"
      "[two]\nrunge-kutta = x*y/2 + 1\nrunge-kutta.y0 = 2\nrunge-kutta.h = 0.05\nrunge-kutta.count = 30\n"
      "runge-kutta.exact = exp(x)\n"
      "gauss = 1 1 0 0 2  1 1 1 0 3  0 1 1 1 3  0 0 1 1 2.5e-3\ngauss.pivot = yes\n");
  ASSERT_EQ(variants.size(), 2u);
  // The link spells out eps although the text left it at its default. Spaces become %20 and the
  // caret %5E, while the plus and the asterisk stay as they are.
  EXPECT_EQ(VariantQuery(variants[0]), "newton=x%5E3%20-%202*x%20+%205&x0=0.1&eps=0.0001&from=-3&to=3");
  for (const Variant& variant : variants) {
    std::vector<VariantSetting> settings;
    std::string error;
    ASSERT_TRUE(ReadAddressQuery(VariantQuery(variant), settings, error)) << error;
    Variant back;
    ASSERT_TRUE(ReadVariant(settings, std::nullopt, back, error)) << VariantQuery(variant) << ": " << error;
    // Equal links show that every written field survived. The checks below look at the fields
    // themselves, since something left out of both links would go unnoticed here.
    EXPECT_EQ(VariantQuery(back), VariantQuery(variant));
    EXPECT_EQ(back.newton.has_value(), variant.newton.has_value());
    EXPECT_EQ(back.rungeKutta.has_value(), variant.rungeKutta.has_value());
    if (variant.gauss) {
      // Compared exactly, so the numbers must be written with enough digits to read back as the
      // same values, 2.5e-3 included.
      EXPECT_EQ(back.gauss->numbers, variant.gauss->numbers);
      EXPECT_TRUE(back.gauss->pivot);
    }
    if (variant.rungeKutta) {
      // The count must come back as a count and not be turned into an end point.
      EXPECT_EQ(back.rungeKutta->count, 30);
      EXPECT_EQ(back.rungeKutta->exact, "exp(x)");
    }
  }
}

}  // namespace
