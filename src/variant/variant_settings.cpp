/*
 * Turns a list of settings into a checked variant. MethodsOf first decides which methods the
 * variant holds, and VariantReader fills these with their defaults. It then resolves each key to a
 * Target, applies the values in the order of the targets, and last checks the values that depend
 * on one another. The first refusal ends the reading, and ReadVariant passes its message on and
 * leaves the caller's variant untouched.
 */
#include "variant/variant_settings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "console/real_format.h"
#include "formula/formula.h"

namespace {

using Method = VariantMethod;

// MethodsOf keeps this order, whatever the order of the settings, and so do the choices listed in
// an error.
constexpr Method kMethods[] = {Method::kNewton, Method::kRungeKutta, Method::kGauss};

// The keys that go with each method's own key.
struct Parameter {
  Method method;
  std::string_view name;
};
// A new row needs a branch in its Apply method as well: ApplyNewton takes a name it does not test
// for as "to", ApplyRungeKutta as "count", and ApplyGauss as the list of numbers.
constexpr Parameter kParameters[] = {
    {Method::kNewton, "x0"},        {Method::kNewton, "eps"},    {Method::kNewton, "from"},
    {Method::kNewton, "to"},        {Method::kRungeKutta, "x0"}, {Method::kRungeKutta, "y0"},
    {Method::kRungeKutta, "h"},     {Method::kRungeKutta, "to"}, {Method::kRungeKutta, "count"},
    {Method::kRungeKutta, "exact"}, {Method::kGauss, "pivot"},
};

std::optional<Method> MethodNamed(std::string_view key) {
  for (const Method method : kMethods) {
    if (VariantMethodKey(method) == key) return method;
  }
  return std::nullopt;
}

bool HasParameter(Method method, std::string_view name) {
  return std::any_of(std::begin(kParameters), std::end(kParameters),
                     [&](const Parameter& p) { return p.method == method && p.name == name; });
}

// True if at least one method has the key, which tells a key that is unknown everywhere from one
// that only the variant's method lacks.
bool IsParameter(std::string_view name) {
  return std::any_of(std::begin(kMethods), std::end(kMethods), [&](Method m) { return HasParameter(m, name); });
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// A setting's key as it applies: to this method, as its own key (parameter "") or as one of its keys.
struct Target {
  Method method;
  std::string parameter;
  // Read applies the settings in this order: by method first, then by the parameter's text, where
  // "" stands before any name and "count" before "to".
  bool operator<(const Target& other) const {
    return std::pair(method, parameter) < std::pair(other.method, other.parameter);
  }
};

// Reads the settings one by one into the variant; the first that cannot be read stops it.
class VariantReader {
 public:
  // The methods are set here with their defaults, so the Apply methods can dereference them;
  // TargetOf lets through only targets whose method is in methods_.
  explicit VariantReader(std::vector<Method> methods) : methods_(std::move(methods)) {
    for (const Method method : methods_) {
      if (method == Method::kNewton) variant_.newton.emplace();
      if (method == Method::kRungeKutta) variant_.rungeKutta.emplace();
      if (method == Method::kGauss) variant_.gauss.emplace();
    }
  }

  bool Read(const std::vector<VariantSetting>& settings) {
    // Points into the caller's settings, which must stay unchanged until Read returns.
    std::map<Target, const VariantSetting*> given;
    for (const VariantSetting& setting : settings) {
      std::optional<Target> target = TargetOf(setting);
      if (!target) return false;
      // Duplicates are found by target and not by spelling: in a variant with Newton alone, "x0"
      // and "newton.x0" are the same key given twice.
      const auto [earlier, first] = given.emplace(*target, &setting);
      if (!first) {
        const std::string& origin = earlier->second->origin;
        return Refuse(setting, "задан второй раз" + (origin.empty() ? "" : ", впервые: " + origin));
      }
    }
    // In the order of the targets, a method's own key first: the PC's exact solution goes only with
    // the PC's own equation, and a formula given drops it before an exact given is read.
    for (const auto& [target, setting] : given) {
      if (!Apply(target, *setting)) return false;
    }
    return CheckRungeKuttaEnd(given) && CheckNewtonInterval(given);
  }

  Variant& Result() { return variant_; }
  const std::string& Error() const { return error_; }

 private:
  bool Holds(Method method) const { return std::find(methods_.begin(), methods_.end(), method) != methods_.end(); }

  // Resolves the three forms of a key: a method's own ("newton"), one with its method in front
  // ("newton.x0"), and a bare one ("x0"), which needs a variant with exactly one method.
  std::optional<Target> TargetOf(const VariantSetting& setting) {
    const std::string& key = setting.key;
    // No check with Holds is needed, because MethodsOf includes each method whose own key is among
    // the settings.
    if (const auto method = MethodNamed(key)) return Target{*method, ""};
    if (const auto dot = key.find('.'); dot != std::string::npos) {
      const auto method = MethodNamed(key.substr(0, dot));
      const std::string parameter = key.substr(dot + 1);
      if (!method || !HasParameter(*method, parameter)) return RefuseTarget(setting, "неизвестный ключ");
      if (!Holds(*method)) return RefuseTarget(setting, "в варианте нет " + std::string(VariantMethodKey(*method)));
      return Target{*method, parameter};
    }
    if (!IsParameter(key)) return RefuseTarget(setting, "неизвестный ключ");
    if (methods_.empty()) return RefuseTarget(setting, "в варианте нет метода: newton, runge-kutta или gauss");
    if (methods_.size() > 1) return RefuseTarget(setting, "в варианте несколько методов: " + QualifiedChoices(key));
    // The key belongs to some other method, as "y0" does in a variant with Newton alone.
    if (!HasParameter(methods_.front(), key)) {
      return RefuseTarget(setting, "у " + std::string(VariantMethodKey(methods_.front())) + " нет такого ключа");
    }
    return Target{methods_.front(), key};
  }

  // "newton.x0 или runge-kutta.x0": the key with each of the variant's methods that has it.
  std::string QualifiedChoices(const std::string& key) const {
    std::string choices;
    for (const Method method : methods_) {
      if (!HasParameter(method, key)) continue;
      if (!choices.empty()) choices += " или ";
      choices += std::string(VariantMethodKey(method)) + "." + key;
    }
    // With Newton and Runge–Kutta, "x0" gives both choices, while "pivot" gives none and gets the
    // other message.
    return choices.empty() ? "у них нет такого ключа" : "нужно " + choices;
  }

  bool Apply(const Target& target, const VariantSetting& setting) {
    const std::string value = Trimmed(setting.value);
    // Refused here for all keys, so the readers below get at least one character; ReadCount needs
    // that for std::stoi.
    if (value.empty()) return Refuse(setting, "нет значения");
    switch (target.method) {
      case Method::kNewton: return ApplyNewton(target.parameter, value, setting);
      case Method::kRungeKutta: return ApplyRungeKutta(target.parameter, value, setting);
      case Method::kGauss: return ApplyGauss(target.parameter, value, setting);
    }
    return false;
  }

  bool ApplyNewton(const std::string& parameter, const std::string& value, const VariantSetting& setting) {
    NewtonVariant& newton = *variant_.newton;
    if (parameter.empty()) return ReadFormula(value, FormulaVariables::kX, setting, newton.formula);
    if (parameter == "x0") return ReadNumber(value, setting, newton.x0);
    if (parameter == "eps") return ReadPositive(value, setting, newton.eps);
    // Only "from" and "to" are left. The emplace makes the number that ReadNumber writes to; if
    // that refuses, the half-read variant is never handed over.
    return ReadNumber(value, setting, parameter == "from" ? newton.from.emplace() : newton.to.emplace());
  }

  bool ApplyRungeKutta(const std::string& parameter, const std::string& value, const VariantSetting& setting) {
    RungeKuttaVariant& rungeKutta = *variant_.rungeKutta;
    if (parameter.empty()) {
      rungeKutta.exact.clear();
      return ReadFormula(value, FormulaVariables::kXAndY, setting, rungeKutta.formula);
    }
    if (parameter == "x0") return ReadNumber(value, setting, rungeKutta.x0);
    if (parameter == "y0") return ReadNumber(value, setting, rungeKutta.y0);
    if (parameter == "h") return ReadPositive(value, setting, rungeKutta.h);
    if (parameter == "to") return ReadNumber(value, setting, rungeKutta.to.emplace());
    if (parameter == "exact") return ReadFormula(value, FormulaVariables::kX, setting, rungeKutta.exact);
    // The default end must go, or CheckRungeKuttaEnd would test the PC's end against a variant
    // that is measured by its count.
    rungeKutta.to.reset();
    return ReadCount(value, setting, rungeKutta.count.emplace());
  }

  bool ApplyGauss(const std::string& parameter, const std::string& value, const VariantSetting& setting) {
    GaussVariant& gauss = *variant_.gauss;
    if (parameter == "pivot") {
      if (value != "yes" && value != "no") return Refuse(setting, "нужно yes или no: " + value);
      gauss.pivot = value == "yes";
      return true;
    }
    std::size_t count = 0;
    std::size_t at = 0;
    while ((at = value.find_first_not_of(" \t", at)) != std::string::npos) {
      // After the last number find_first_of gives npos, which the minimum turns into the end of
      // the value.
      const std::size_t end = std::min(value.find_first_of(" \t", at), value.size());
      const std::string number = value.substr(at, end - at);
      Real read = 0;
      if (!ParseReal(number, read)) return Refuse(setting, "не число: " + number);
      // Numbers past the twentieth are counted but not stored, so for 22 numbers the error can say
      // 22.
      if (count < gauss.numbers.size()) gauss.numbers[count] = read;
      ++count;
      at = end;
    }
    if (count != gauss.numbers.size()) return Refuse(setting, "нужно 20 чисел, а их " + std::to_string(count));
    return true;
  }

  bool ReadFormula(const std::string& value, FormulaVariables variables, const VariantSetting& setting,
                   std::string& formula) {
    // Parsed only to check it: the parsed form is dropped, and the text is kept once it has
    // passed.
    Formula read;
    std::string refusal;
    if (!ParseFormula(value, variables, read, refusal)) return Refuse(setting, refusal);
    formula = value;
    return true;
  }

  bool ReadNumber(const std::string& value, const VariantSetting& setting, Real& number) {
    return ParseReal(value, number) || Refuse(setting, "не число: " + value);
  }

  bool ReadPositive(const std::string& value, const VariantSetting& setting, Real& number) {
    if (!ReadNumber(value, setting, number)) return false;
    // Zero is refused along with the negatives; h is a divisor in CheckRungeKuttaEnd and
    // RungeKuttaStepCount.
    return number > 0 || Refuse(setting, "нужно число больше нуля: " + value);
  }

  bool ReadCount(const std::string& value, const VariantSetting& setting, int& count) {
    // Four digits are enough for 1000 and keep std::stoi far from overflow. Anything else, such as
    // "-5" or "12345", becomes 0 and fails the range below.
    const bool digits = value.size() <= 4 && value.find_first_not_of("0123456789") == std::string::npos;
    count = digits ? std::stoi(value) : 0;
    return (count >= 1 && count <= kMaxRungeKuttaSteps) || Refuse(setting, "нужно целое число от 1 до 1000: " + value);
  }

  // The end of the interval lies a whole number of steps h from x0, and not more than the table holds.
  // The error goes to the setting that made it so: to, or else x0 or h against the PC's end.
  bool CheckRungeKuttaEnd(const std::map<Target, const VariantSetting*>& given) {
    if (!variant_.rungeKutta) return true;
    // The setting given for a Runge–Kutta parameter, or null where the default stands.
    const auto setting = [&](const char* parameter) {
      const auto found = given.find({Method::kRungeKutta, parameter});
      return found == given.end() ? nullptr : found->second;
    };
    const VariantSetting* const end = setting("to");
    if (end && setting("count")) return Refuse(*setting("count"), "задаётся to или count, не оба");
    const RungeKuttaVariant& rungeKutta = *variant_.rungeKutta;
    const VariantSetting* const blamed = end ? end : setting("x0") ? setting("x0") : setting("h");
    // No end means that a count was given. Nothing to blame means that the defaults stand, and
    // they fit: (1 - 0) / 0.1 is 10 steps.
    if (!rungeKutta.to || !blamed) return true;
    const Real steps = (*rungeKutta.to - rungeKutta.x0) / rungeKutta.h;
    const Real whole = std::round(steps);
    const std::string both =
        "to = " + ValueText(end, *rungeKutta.to) + " и h = " + ValueText(setting("h"), rungeKutta.h);
    // Tested first, so the tolerance below is a positive number. This also catches an end that
    // lies before x0.
    if (whole < 1) return Refuse(*blamed, both + ": to должно быть дальше x0 хотя бы на шаг");
    // The division is rarely exact, so a small error relative to the number of steps is allowed.
    // From 0 to 1 with h = 0.3 there are 3.33 steps, 0.33 away from 3, and that is refused.
    if (std::fabs(steps - whole) > 1e-9 * whole) return Refuse(*blamed, both + ": от x0 до to не целое число шагов");
    if (whole > kMaxRungeKuttaSteps) return Refuse(*blamed, both + ": шагов больше 1000");
    return true;
  }

  bool CheckNewtonInterval(const std::map<Target, const VariantSetting*>& given) {
    const auto from = given.find({Method::kNewton, "from"});
    const auto to = given.find({Method::kNewton, "to"});
    if (from == given.end() && to == given.end()) return true;
    // One bound alone is refused, and the error goes to the one that was given. Past this point
    // both optionals hold a value, so they can be dereferenced.
    if (from == given.end() || to == given.end()) {
      return Refuse(from == given.end() ? *to->second : *from->second, "from и to задаются вместе");
    }
    return *variant_.newton->from < *variant_.newton->to || Refuse(*to->second, "нужно from меньше to");
  }

  // A number as the user wrote it, or the PC's own where they wrote none.
  static std::string ValueText(const VariantSetting* setting, Real number) {
    if (setting) return Trimmed(setting->value);
    std::string text = FormatReal(number, 1, 10);
    // Trailing zeros go, then a point left bare: "0.100" becomes "0.1", and "1.000" becomes "1."
    // and then "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  // Returns false in every case, so that a caller can refuse and return in one statement or after
  // "||". An empty origin leaves the message to begin with the key.
  bool Refuse(const VariantSetting& setting, const std::string& what) {
    error_ = (setting.origin.empty() ? "" : setting.origin + ": ") + setting.key + ": " + what;
    return false;
  }

  // Refuse for TargetOf, whose failure is an empty optional and not false.
  std::optional<Target> RefuseTarget(const VariantSetting& setting, const std::string& what) {
    Refuse(setting, what);
    return std::nullopt;
  }

  std::vector<Method> methods_;
  Variant variant_;
  std::string error_;
};

// The variant's methods: those whose own key is given, or else the one the settings are for.
std::vector<Method> MethodsOf(const std::vector<VariantSetting>& settings, std::optional<Method> method) {
  std::vector<Method> methods;
  for (const Method candidate : kMethods) {
    const bool named = std::any_of(settings.begin(), settings.end(),
                                   [&](const VariantSetting& s) { return s.key == VariantMethodKey(candidate); });
    if (named) methods.push_back(candidate);
  }
  // The method passed in counts only when no method's own key is given: a "gauss" among the
  // settings wins over a Newton passed here.
  if (methods.empty() && method) methods.push_back(*method);
  return methods;
}

}  // namespace

// MethodNamed compares with these spellings and VariantQuery writes them, so a changed one would
// no longer match the files and addresses that use it.
std::string_view VariantMethodKey(VariantMethod method) {
  switch (method) {
    case Method::kNewton: return "newton";
    case Method::kRungeKutta: return "runge-kutta";
    case Method::kGauss: return "gauss";
  }
  return "";
}

// Judges the key by itself, whatever methods a variant holds: "x0" and "newton.x0" pass,
// "newton.pivot" does not.
bool IsVariantKey(std::string_view key) {
  if (MethodNamed(key)) return true;
  const auto dot = key.find('.');
  if (dot == std::string_view::npos) return IsParameter(key);
  const auto method = MethodNamed(key.substr(0, dot));
  return method && HasParameter(*method, key.substr(dot + 1));
}

bool ReadVariant(const std::vector<VariantSetting>& settings, std::optional<VariantMethod> method, Variant& variant,
                 std::string& error) {
  VariantReader reader(MethodsOf(settings, method));
  if (!reader.Read(settings)) {
    error = reader.Error();
    return false;
  }
  // The reader knows no name, so the caller's is carried over before the whole variant is
  // replaced.
  reader.Result().name = variant.name;
  variant = std::move(reader.Result());
  return true;
}

// Needs a count or an end; a count wins. Rounding matters because a quotient of 2.9999999 stands
// for 3 steps, and a bare cast would make it 2.
int RungeKuttaStepCount(const RungeKuttaVariant& variant) {
  if (variant.count) return *variant.count;
  return static_cast<int>(std::round((*variant.to - variant.x0) / variant.h));
}
