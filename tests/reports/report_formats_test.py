#!/usr/bin/env python3
"""The printouts in every format, from the built program: CSV and JSON parse back to the numbers that the
text shows, machine formats keep '.' and UTF-8 in a Russian KOI8-R locale, and each LaTeX document compiles
with pdflatex.

    report_formats_test.py PROGRAM LOCALES_FOLDER
"""

import csv
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = sys.argv[1]
LOCALES = sys.argv[2]

TRIDIAGONAL = "2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6".split()
SECOND_PIVOT_ZERO = "1 1 0 0 2 1 1 1 0 3 0 1 1 1 3 0 0 1 1 2".split()
OVERFLOW = "1e-38 10 0 0 1 0 1 0 0 1 0 0 1 0 1 0 0 0 1 1".split()  # 10 / 1e-38 lies beyond the real type
FIRST_ZERO = ["0"] + ["1"] * 19
SINGULAR = "1 2 0 0 1 2 4 0 0 2 0 0 1 0 1 0 0 0 1 1".split()  # its second column is 0 from the diagonal down
OWN_RUNGE_KUTTA = ["runge-kutta", "--runge-kutta", "x+y", "--x0", "0", "--y0", "1", "--h", "0.1", "--to", "1"]

PRINTOUTS = {
    "gauss": (["gauss"] + TRIDIAGONAL, 0),
    "gauss steps": (["gauss"] + TRIDIAGONAL + ["--steps"], 0),
    "zero pivot": (["gauss"] + SECOND_PIVOT_ZERO, 3),
    "zero pivot steps": (["gauss"] + SECOND_PIVOT_ZERO + ["--steps"], 3),
    "overflow steps": (["gauss"] + OVERFLOW + ["--steps"], 3),
    "first zero steps": (["gauss"] + FIRST_ZERO + ["--steps"], 3),
    "newton": (["newton"], 0),
    "newton steps": (["newton", "--steps"], 0),
    "own newton steps": (["newton", "--newton", "x^3", "--x0", "1", "--steps"], 0),
    "own newton stopped steps": (["newton", "--newton", "ln(x)", "--x0", "-1", "--steps"], 3),
    "runge-kutta": (["runge-kutta"], 0),
    "runge-kutta steps": (["runge-kutta", "--steps"], 0),
    "own runge-kutta steps": (OWN_RUNGE_KUTTA + ["--steps"], 0),
    "own runge-kutta stopped steps": (["runge-kutta", "--runge-kutta", "sqrt(1.5-x)", "--x0", "0", "--y0", "0",
                                       "--h", "0.1", "--count", "25", "--steps"], 3),
    "pivot steps": (["gauss", "--pivot"] + SECOND_PIVOT_ZERO + ["--steps"], 0),
    "singular pivot steps": (["gauss", "--pivot"] + SINGULAR + ["--steps"], 3),
    "pivoting": (["gauss", "--pivot"] + SECOND_PIVOT_ZERO, 0),
    "singular pivoting": (["gauss", "--pivot"] + FIRST_ZERO, 3),
    "own newton": (["newton", "--newton", "x^3-2*x-5", "--x0", "2"], 0),
    "own newton stopped": (["newton", "--newton", "ln(x)", "--x0", "-1"], 3),
    "own runge-kutta": (["runge-kutta", "--runge-kutta", "y", "--h", "0.125", "--count", "12"], 0),
    "own runge-kutta exact": (["runge-kutta", "--runge-kutta", "y", "--to", "1", "--exact", "exp(x)"], 0),
    "own runge-kutta stopped": (["runge-kutta", "--runge-kutta", "y^2", "--h", "0.5", "--count", "10"], 3),
}
WITHOUT_NUMBERS = {"first zero steps", "zero pivot", "singular pivoting", "own newton stopped"}

NUMBER = re.compile(r"-?\d+\.\d+")


def run(arguments, environment=None):
    completed = subprocess.run([PROGRAM, "--print"] + arguments, capture_output=True,
                               env={**os.environ, "LC_ALL": "C.UTF-8", **(environment or {})})
    return completed.returncode, completed.stdout


def printed(name, format_name, environment=None):
    arguments, exit_code = PRINTOUTS[name]
    code, output = run(arguments + ["--format", format_name], environment)
    assert code == exit_code, f"{name} as {format_name}: exit code {code}"
    return output.decode("utf-8")


def table_numbers_of_json(text):
    """The tables' numbers as the JSON writes them, and as the numbers they parse to."""
    document = json.loads(text, parse_float=str)
    written = [value for screen in document["screens"] for block in screen["blocks"]
               for row in block.get("table", {}).get("rows", []) for value in row
               if isinstance(value, str) and NUMBER.fullmatch(value)]
    return written, [value for value in table_values(json.loads(text)) if isinstance(value, float)]


def table_values(document):
    return [value for screen in document["screens"] for block in screen["blocks"]
            for row in block.get("table", {}).get("rows", []) for value in row]


def table_numbers_of_csv(text):
    return [field for record in csv.reader(io.StringIO(text)) if record[0] == "row" for field in record[1:]
            if NUMBER.fullmatch(field)]


class ReportFormats(unittest.TestCase):
    def test_csv_and_json_give_the_numbers_of_the_text(self):
        for name in PRINTOUTS:
            with self.subTest(name):
                written, parsed = table_numbers_of_json(printed(name, "json"))
                self.assertEqual(parsed, [float(number) for number in written])
                self.assertEqual(table_numbers_of_csv(printed(name, "csv")), written)
                # Every number of a table stands on the text's rows as the screen prints it.
                shown = set(NUMBER.findall(printed(name, "text")))
                self.assertTrue(written or name in WITHOUT_NUMBERS)
                for number in written:
                    self.assertIn(number, shown)

    def test_the_tables_numbers_are_the_screens(self):
        rows = printed("runge-kutta", "text").splitlines()[4:]
        table = json.loads(printed("runge-kutta", "json"))["screens"][0]["blocks"][1]["table"]
        self.assertEqual(len(table["rows"]), 10)
        for row, values in zip(rows, table["rows"]):
            self.assertEqual([float(n) for n in row.split()], values)
        steps = json.loads(printed("newton steps", "json"))["screens"][0]["blocks"][2]["table"]["rows"]
        self.assertEqual(steps[-1][4], 0.2210506395)  # the last iterate is the root

    def test_a_students_screens_and_pivoting_have_the_tables_of_the_programs_own(self):
        pivoting = json.loads(printed("pivoting", "json"))["screens"][0]
        self.assertEqual(pivoting["title"], "С ВЫБОРОМ ГЛАВНОГО ЭЛЕМЕНТА")
        self.assertEqual(pivoting["blocks"][0], {"line": "ПЕРЕСТАВЛЕНЫ СТРОКИ: 2 И 3"})
        tables = [block["table"] for block in pivoting["blocks"] if "table" in block]
        self.assertEqual([table["headings"] for table in tables],
                         [["x1", "x2", "x3", "x4", "b"]] * 2 + [["X1", "X2", "X3", "X4"], ["1", "2", "3", "4"]])
        self.assertEqual(tables[2]["rows"], [[1.0, 1.0, 1.0, 1.0]])
        newton = json.loads(printed("own newton", "json"))["screens"][0]
        self.assertEqual(newton["blocks"][0], {"line": "УРАВНЕНИЕ    x^3-2*x-5 = 0"})
        table = newton["blocks"][3]["table"]
        self.assertEqual(table["headings"], ["ЧИСЛО ПРИБЛИЖЕНИЙ", "КОРЕНЬ УРАВНЕНИЯ", "НЕВЯЗКА"])
        self.assertEqual(table["rows"], [[3, 2.0945514817, 0.0000000017]])
        # Every page of a long table, in one, row for row the text's.
        for name, headings in [("own runge-kutta", ["Y(i+1)(числен.)", "Y(i+1)(шаг h/2)", "X", "оценка Рунге"]),
                               ("own runge-kutta exact", ["Y(i+1)(числен.)", "Y(i+1)(аналит.)", "X", "невязка"])]:
            table = json.loads(printed(name, "json"))["screens"][0]["blocks"][1]["table"]
            self.assertEqual(table["headings"], headings)
            rows = [row.split() for row in printed(name, "text").splitlines()[4:] if "СТРОКИ" not in row]
            self.assertEqual(table["rows"], [[float(number) for number in row] for row in rows])
            records = [r[1:] for r in csv.reader(io.StringIO(printed(name, "csv"))) if r[0] == "row"]
            self.assertEqual(records, rows)

    def test_a_students_steps_end_on_the_root_of_the_screen(self):
        screens = json.loads(printed("own newton steps", "json"))["screens"]
        step_pages = [s for s in screens if s["title"] == "Итерации метода Ньютона"]
        self.assertEqual(len(step_pages), 3)  # twenty-two steps, eight a page
        self.assertEqual(step_pages[0]["blocks"][:2], [{"line": "f(x) = x^3"}, {"line": "f'(x) = 3*x^2"}])
        last = [b["table"]["rows"] for b in step_pages[-1]["blocks"] if "table" in b][0][-1]
        self.assertEqual(last[0], 21)
        code, screen = run(["newton", "--newton", "x^3", "--x0", "1"])
        self.assertEqual(code, 0)
        self.assertIn(f"{last[4]:.10f}", screen.decode("utf-8"))

    def test_a_students_runge_kutta_steps_end_on_the_rows_of_its_table(self):
        screens = json.loads(printed("own runge-kutta steps", "json"))["screens"]
        self.assertEqual([s["title"] for s in screens],
                         ["Уравнение и формулы", "Наклоны на каждом шаге", "Приращения и оценка Рунге"])
        self.assertEqual(screens[0]["blocks"][0], {"line": "y' = f(x, y) = x+y"})
        increments = screens[2]["blocks"][0]["table"]
        self.assertEqual(increments["headings"][4:], ["y(шаг h/2)", "оценка Рунге"])
        code, table = run(OWN_RUNGE_KUTTA)
        self.assertEqual(code, 0)
        table_rows = table.decode("utf-8").splitlines()[4:]
        self.assertEqual(len(table_rows), 10)
        for row, values in zip(table_rows, increments["rows"]):
            y, by_half_steps, x, estimate = row.split()
            self.assertEqual([values[1], values[3], values[4], values[5]],
                             [float(x), float(y), float(by_half_steps), float(estimate)])

    def test_the_pivoting_steps_name_each_exchange_and_end_on_the_roots(self):
        screens = json.loads(printed("pivot steps", "json"))["screens"]
        self.assertEqual([s["title"] for s in screens][:3], ["Шаг 1 из 3: исключение x1",
                                                             "Шаг 2 из 3: выбор ведущего элемента",
                                                             "Шаг 2 из 3: исключение x2"])
        self.assertIn({"line": "строки 2 и 3 переставлены:"}, screens[1]["blocks"])
        exchanged = [b["table"] for b in screens[1]["blocks"] if "table" in b][0]
        self.assertEqual(exchanged["rows"][1], ["2", 0.0, 1.0, 1.0, 1.0, 3.0])
        roots = [b["table"]["rows"] for b in screens[5]["blocks"] if "table" in b][0]
        self.assertEqual(roots, [[1.0, 1.0, 1.0, 1.0]])
        singular = json.loads(printed("singular pivot steps", "json"))["screens"][-1]["blocks"]
        self.assertEqual(singular[0], {"message": "МАТРИЦА СИСТЕМЫ ВЫРОЖДЕНА"})
        self.assertEqual([b["table"]["zero"] for b in singular if "table" in b], [[[1, 2], [2, 2], [3, 2]]])

    def test_latex_tables_have_a_cell_for_every_column(self):
        for name in ["gauss steps", "pivot steps", "own runge-kutta steps"]:
            document = printed(name, "latex")
            for columns, body in re.findall(r"\\begin\{tabular\}\{(\w+)\}\n(.*?)\\end\{tabular\}", document, re.S):
                for row in body.splitlines():
                    if row.endswith("\\\\"):
                        self.assertEqual(row.count(" & ") + 1, len(columns), f"{name}: {row}")

    def test_the_messages_are_messages(self):
        for name, messages in [("zero pivot", ["ВЕДУЩИЙ ЭЛЕМЕНТ РАВЕН НУЛЮ"]),
                               ("first zero steps", ["ВЕДУЩИЙ ЭЛЕМЕНТ РАВЕН НУЛЮ"]),
                               ("overflow steps", ["ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ"]),
                               ("own newton stopped steps", ["ПРИБЛИЖЕНИЕ 0: F(X): ЛОГАРИФМ ЧИСЛА, НЕ БОЛЬШЕГО НУЛЯ"] * 2),
                               ("own runge-kutta stopped steps",
                                ["ШАГ 15: F(X,Y): КОРЕНЬ ИЗ ОТРИЦАТЕЛЬНОГО ЧИСЛА"] * 2),
                               ("singular pivoting",
                                ["МАТРИЦА СИСТЕМЫ ВЫРОЖДЕНА", "НА ШАГЕ 3 В СТОЛБЦЕ 3 НЕТ НЕНУЛЕВОГО ЭЛЕМЕНТА"]),
                               ("own newton stopped",
                                ["F(X): ЛОГАРИФМ ЧИСЛА, НЕ БОЛЬШЕГО НУЛЯ", "ПРИБЛИЖЕНИЕ 0: X = -1"]),
                               ("own runge-kutta stopped", ["ШАГ 3: ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ"])]:
            document = json.loads(printed(name, "json"))
            found = [block["message"] for screen in document["screens"] for block in screen["blocks"]
                     if "message" in block]
            self.assertEqual(found[:len(messages)], messages, name)
            records = list(csv.reader(io.StringIO(printed(name, "csv"))))
            self.assertEqual([r[1] for r in records if r[0] == "message"][:len(messages)], messages, name)
        zero = json.loads(printed("zero pivot steps", "json"))["screens"][-1]["blocks"]
        self.assertEqual([b["table"]["zero"] for b in zero if "table" in b], [[[1, 2]]])

    def test_machine_formats_are_utf8_with_a_point_in_a_russian_locale(self):
        russian = {"LOCPATH": LOCALES, "LC_ALL": "ru_RU.KOI8-R"}
        for format_name in ["csv", "markdown", "latex", "json"]:
            self.assertEqual(printed("runge-kutta steps", format_name, russian),
                             printed("runge-kutta steps", format_name))
        self.assertNotEqual(run(PRINTOUTS["newton"][0], russian)[1], run(PRINTOUTS["newton"][0])[1],
                            "the text is in the locale's charset")

    def test_every_latex_document_compiles(self):
        for name in PRINTOUTS:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                with open(os.path.join(folder, "report.tex"), "w", encoding="utf-8") as tex:
                    tex.write(printed(name, "latex"))
                compiled = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", "report.tex"],
                                          cwd=folder, capture_output=True, text=True, errors="replace")
                self.assertEqual(compiled.returncode, 0, compiled.stdout[-2000:])
                self.assertTrue(os.path.getsize(os.path.join(folder, "report.pdf")) > 0)

    def test_markdown_tables_have_a_column_for_every_heading(self):
        for name in PRINTOUTS:
            for line in printed(name, "markdown").splitlines():
                if line.startswith("|"):
                    cells = re.split(r"(?<!\\)\|", line)[1:-1]
                    self.assertTrue(all(cell.startswith(" ") and cell.endswith(" ") for cell in cells), line)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
