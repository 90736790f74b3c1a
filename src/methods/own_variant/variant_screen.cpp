#include "methods/own_variant/variant_screen.h"

#include <string>
#include <vector>

#include "console/console.h"
#include "console/key_targets.h"
#include "console/mouse.h"
#include "console/real_format.h"
#include "console/screen_hint.h"
#include "formula/formula.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"
#include "report/report_writers.h"
#include "variant/current_variant.h"
#include "variant/variant_address.h"

bool VariantChanged = false;

namespace {

constexpr std::string_view kTitle = "          ░░░░░▓▓▓▓▓ ВАШ ВАРИАНТ ▓▓▓▓▓░░░░░          ";
constexpr int kFirstFieldRow = 11;
constexpr int kValueColumn = 31;
constexpr int kLinkRow = 19;
constexpr int kRefusalRow = 20;
constexpr std::string_view kOrigin = "ВАШ ВАРИАНТ";
constexpr std::string_view kClear = "-";

// One line of the screen: what it asks for, the variant's key, and the value as text ("" for none). The
// equation's field is the first; left out, it stands for the PC's own problem.
struct Field {
  std::string label;
  std::string key;
  std::string value;
  bool optional = false;
};

// A value shown in a field reads back as the very same number, so that Enter, which keeps the field's
// text, keeps a value that came from a link or a file to its last digit.
std::string NumberText(Real value) { return FormulaNumberText(value); }
std::string NumberText(const std::optional<Real>& value) { return value ? FormulaNumberText(*value) : ""; }

std::vector<Field> NewtonFields() {
  const NewtonVariant variant = CurrentVariant.newton.value_or(NewtonVariant{});
  return {{"f(x)", "newton", variant.formula, true},
          {"x0", "x0", NumberText(variant.x0)},
          {"eps", "eps", NumberText(variant.eps)},
          {"from (график)", "from", NumberText(variant.from), true},
          {"to (график)", "to", NumberText(variant.to), true}};
}

std::vector<Field> RungeKuttaFields() {
  const RungeKuttaVariant variant = CurrentVariant.rungeKutta.value_or(RungeKuttaVariant{});
  return {{"f(x, y)", "runge-kutta", variant.formula, true},
          {"x0", "x0", NumberText(variant.x0)},
          {"y0", "y0", NumberText(variant.y0)},
          {"h", "h", NumberText(variant.h)},
          {"to", "to", NumberText(variant.to), true},
          {"count", "count", variant.count ? std::to_string(*variant.count) : "", true},
          {"точное y(x)", "exact", variant.exact, true}};
}

std::vector<VariantSetting> SettingsOf(const std::vector<Field>& fields) {
  std::vector<VariantSetting> settings;
  for (const Field& field : fields) {
    if (!field.value.empty()) settings.push_back({field.key, field.value, std::string(kOrigin)});
  }
  return settings;
}

void DrawField(int row, const Field& field) {
  DrawLine(row, kGreen, field.label);
  MoveCursor(kValueColumn - 2, row);
  WriteText("=");
  MoveCursor(kValueColumn, row);
  SetTextColour(kCyan);
  WriteText(FittedFromColumn(kValueColumn, field.value));
}

void EraseValue(int row) {
  MoveCursor(kValueColumn, row);
  WriteText(std::string(80 - kValueColumn + 1, ' '));
  MoveCursor(kValueColumn, row);
}

// The variant of the fields, with this method alone, as its link's query; "" while the fields make none.
std::string LinkQuery(VariantMethod method, const std::vector<Field>& fields) {
  Variant variant;
  std::string error;
  return ReadVariant(SettingsOf(fields), method, variant, error) ? VariantQuery(variant) : "";
}

// The link on the screen, and where the front end can offer it, as a link.
void DrawLink(VariantMethod method, const std::vector<Field>& fields) {
  MoveCursor(1, kLinkRow);
  WriteText(std::string(80, ' '));
  const std::string query = LinkQuery(method, fields);
  if (!query.empty()) DrawLine(kLinkRow, kCyan, FittedFromColumn(kLineColumn, "ССЫЛКА: ?" + query));
  ShowScreenLink(query);
}

// The screen as a screen reader says it while the field at `typed` waits for its text: each field with
// its value, as it reads on the screen, or that it has none, the link and the refusal.
void SayFields(VariantMethod method, const std::vector<Field>& fields, std::size_t typed, const std::string& refusal) {
  report::Screen screen;
  screen.title = "ВАШ ВАРИАНТ";
  for (std::size_t at = 0; at < fields.size(); ++at) {
    const Field& field = fields[at];
    const std::string value = field.value.empty() ? " — не задано" : " = " + field.value;
    screen.AddLine(field.label + value + (at == typed ? ", ввод" : ""));
  }
  if (const std::string query = LinkQuery(method, fields); !query.empty()) screen.AddLine("ССЫЛКА: ?" + query);
  if (!refusal.empty()) screen.AddMessage(refusal);
  SetScreenReading(report::ReadAloud(screen));
}

void ShowRefusal(const std::string& refusal) {
  MoveCursor(1, kRefusalRow);
  WriteText(std::string(80, ' '));
  DrawLine(kRefusalRow, kLightRed, refusal.empty() ? "" : FittedFromColumn(kLineColumn, refusal));
}

// What the typed text makes of the field: kept, cleared, or the new value. False for a "-" where the
// field cannot be left out.
bool TakeTyped(const std::string& typed, Field& field) {
  if (typed.empty()) return true;
  if (typed == kClear) {
    field.value.clear();
    return field.optional;
  }
  field.value = typed;
  return true;
}

// A count of steps and the end of the interval exclude each other: the one typed last is kept.
void KeepOneEnd(std::vector<Field>& fields, const Field& typed) {
  if (typed.key != "to" && typed.key != "count") return;
  if (typed.value.empty()) return;
  for (Field& field : fields) {
    if ((field.key == "to" || field.key == "count") && field.key != typed.key) field.value.clear();
  }
}

// A new equation has a solution of its own: the exact solution typed for the old one is not kept for it.
void ForgetOldExactSolution(std::vector<Field>& fields, const std::vector<Field>& before, std::size_t at) {
  if (at != 0 || fields[at].value == before[at].value) return;
  for (Field& field : fields) {
    if (field.key == "exact") field.value.clear();
  }
}

// The error of the variant's reader, "ВАШ ВАРИАНТ: x0: не число: один", as the screen names the field:
// "x0: не число: один"; and the field it names.
std::string Refusal(const std::vector<Field>& fields, const std::string& error, std::size_t& named) {
  const std::string why = error.substr(kOrigin.size() + 2);
  for (named = 0; named < fields.size(); ++named) {
    const std::string key = fields[named].key + ": ";
    if (why.rfind(key, 0) == 0) return fields[named].label + ": " + why.substr(key.size());
  }
  named = 0;
  return why;
}

// Why the fields up to this one cannot be read, or "". The graph's interval takes both its ends
// together, so its first end is only read as a number here.
std::string WhyNotRead(VariantMethod method, const std::vector<Field>& fields, std::size_t at) {
  Real number;
  if (fields[at].key == "from" && method == VariantMethod::kNewton) {
    const std::string& value = fields[at].value;
    return value.empty() || ParseReal(value, number) ? "" : fields[at].label + ": не число: " + value;
  }
  Variant variant;
  std::string error;
  const std::vector<Field> typed(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  if (ReadVariant(SettingsOf(typed), method, variant, error)) return "";
  std::size_t named;
  return Refusal(fields, error, named);
}

// The back button answers the pointer while a field waits for its text: yellow under it, and a left
// click on it leaves the screen as Esc does.
bool BackButtonClicked() {
  bool left = false;
  bool right = false;
  ReadMouse(MouseCol, MouseRow, left, right);
  ConvertToCells(MouseCol, MouseRow);
  const bool over = InLineColumns(MouseCol) && MouseRow == kReturnButtonRow - 1;
  DrawLine(kReturnButtonRow, over ? kYellow : kRed, kBackButton);
  return over && left;
}

// Reads one field anew until it can be taken, under the refusal shown; false when Esc leaves the screen.
bool ReadField(VariantMethod method, std::vector<Field>& fields, std::size_t at, std::string refusal) {
  const int row = kFirstFieldRow + static_cast<int>(at);
  for (;;) {
    SayFields(method, fields, at, refusal);
    EraseValue(row);
    SetTextColour(kCyan);
    std::string typed;
    if (!ReadTextLine(typed, BackButtonClicked)) return false;
    const std::vector<Field> before = fields;
    if (!TakeTyped(typed, fields[at])) {
      refusal = fields[at].label + ": нужно значение";
    } else {
      KeepOneEnd(fields, fields[at]);
      ForgetOldExactSolution(fields, before, at);
      const bool leftOut = at == 0 && fields[at].value.empty();
      refusal = leftOut ? "" : WhyNotRead(method, fields, at);
      if (refusal.empty()) return true;
    }
    ShowRefusal(refusal);
    fields = before;
  }
}

// Reads the fields from the one at `from` to the last, or only the equation's where it is left out,
// the first under the refusal shown; false when Esc leaves the screen.
bool ReadFields(VariantMethod method, std::vector<Field>& fields, std::size_t from, const std::string& refusal) {
  for (std::size_t at = from; at < fields.size(); ++at) {
    if (!ReadField(method, fields, at, at == from ? refusal : "")) return false;
    if (fields.front().value.empty()) return true;
    ShowRefusal("");
    for (std::size_t redrawn = 0; redrawn < fields.size(); ++redrawn) {
      DrawField(kFirstFieldRow + static_cast<int>(redrawn), fields[redrawn]);
    }
    DrawLink(method, fields);
  }
  return true;
}

void Draw(VariantMethod method, std::string_view title, const std::vector<Field>& fields) {
  DrawMethodHeader(title);
  DrawLine(kReturnButtonRow, kRed, kBackButton);
  DrawLine(9, kGreen, kTitle);
  for (std::size_t at = 0; at < fields.size(); ++at) DrawField(kFirstFieldRow + static_cast<int>(at), fields[at]);
  DrawLink(method, fields);
  SetKeyTargets({}, kNoEscapeLine);
  SetScreenHint("Enter — оставить, «-» — убрать значение, Esc — ничего не менять",
                "Enter: keep, \"-\": no value, Esc: change nothing");
}

void SetVariant(VariantMethod method, const Variant& variant) {
  if (method == VariantMethod::kNewton) CurrentVariant.newton = variant.newton;
  if (method == VariantMethod::kRungeKutta) CurrentVariant.rungeKutta = variant.rungeKutta;
}

void ResetVariant(VariantMethod method) {
  if (method == VariantMethod::kNewton) CurrentVariant.newton.reset();
  if (method == VariantMethod::kRungeKutta) CurrentVariant.rungeKutta.reset();
}

}  // namespace

ScreenKey VariantKey(VariantMethod method, std::string_view title) {
  const std::string header(title);
  return {'V', "ваш вариант", "your variant", [method, header] { RunVariantScreen(method, header); }, "", ""};
}

void RunVariantScreen(VariantMethod method, std::string_view title) {
  std::vector<Field> fields = method == VariantMethod::kNewton ? NewtonFields() : RungeKuttaFields();
  Draw(method, title, fields);
  DiscardTypedLine();
  std::size_t from = 0;
  std::string refusal;
  for (;;) {
    if (!ReadFields(method, fields, from, refusal)) {
      ShowScreenLink("");
      PressReturnButton(kBackButton);
      return;
    }
    if (fields.front().value.empty()) {  // "-" in the equation: the PC's own problem again
      ResetVariant(method);
      break;
    }
    Variant variant;
    std::string error;
    if (ReadVariant(SettingsOf(fields), method, variant, error)) {
      SetVariant(method, variant);
      break;
    }
    refusal = Refusal(fields, error, from);
    ShowRefusal(refusal);
  }
  // The method's screen under this one is left through its return button, to open anew.
  ShowScreenLink("");
  VariantChanged = true;
  LeaveScreenUnderKey();
}

bool ReopenWithNewVariant(std::string_view title) {
  if (!VariantChanged) return false;
  VariantChanged = false;
  DrawMethodHeader(title);
  return true;
}
