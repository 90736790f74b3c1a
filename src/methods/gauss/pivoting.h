#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/screen_keys.h"
#include "methods/gauss/coefficient_matrix.h"
#include "methods/gauss/gauss.h"
#include "methods/gauss/gauss_solution.h"

// Gauss elimination with the choice of the leading element (partial pivoting by column), beside the
// plain method: it solves a system whose pivot in place is 0, and names the rows it exchanged.

inline constexpr int kAllCoefficients = kEquations * kMatrixColumns;

// The key P on the screen that shows the system's results or its zero pivot: it opens the same system
// solved with pivoting, of which the first `entered` numbers are typed.
ScreenKey PivotingKey(const CoefficientMatrix& matrix, int entered);

// Solves the system with pivoting on a screen of its own, drawn on the Gauss header: first the entry of
// the cells after the first `entered` ones, which the grid shows already, when the system is not
// complete; then the result screen, titled with the method and naming the row exchanges, or the
// message that the matrix is singular; then the back button in the return button's place.
void RunGaussWithPivoting(CoefficientMatrix matrix, int entered);
// The same flow, which tells how it ended as soon as that is known: before the return button waits.
void RunGaussWithPivoting(CoefficientMatrix matrix, int entered, GaussOutcome& outcome);

// The result screen with pivoting, or, when a column holds no nonzero element on and below the diagonal,
// nothing drawn and Solvable cleared, the step in zeroPivotStep. Gives the solution either way.
void SolveGaussWithPivoting(CoefficientMatrix matrix, bool& Solvable, int& zeroPivotStep, GaussSolution& solution);

// Clears the screen to the Gauss header and says in light red that the matrix is singular, and at
// which step its column held nothing but zeros.
void DrawSingularMatrixMessage(int step);

// The screen's words, which its report shares: its title, the line that names the rows exchanged
// ("ПЕРЕСТАВЛЕНЫ СТРОКИ: 2 И 3"), and the singular matrix's message with the line of its step.
inline constexpr std::string_view kPivotingTitleWords = "С ВЫБОРОМ ГЛАВНОГО ЭЛЕМЕНТА";
std::string RowExchangesText(const std::vector<EliminationStep>& steps);
inline constexpr std::string_view kSingularMatrixWords = "МАТРИЦА СИСТЕМЫ ВЫРОЖДЕНА";
std::string SingularStepText(int step);
