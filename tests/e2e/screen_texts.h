#pragma once

// The program's screen lines that the end-to-end tests look for, as a user reads them (UTF-8).
namespace e2e {

inline constexpr const char* kBanner = "░░░▒▒▒▓▓▓▓▓▓▓ Z.A.Z...A.Z.I.V.U.V.E.V ▓▓▓▓▓▓▓▒▒▒░░░";
inline constexpr const char* kTitle = "░░░▒▒▒▓▓▓▓▓▓▓▓▓▓ ЧИСЛЕННЫЕ МЕТОДЫ ▓▓▓▓▓▓▓▓▓▓▓▒▒▒░░░";
inline constexpr const char* kShaded = "░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒░░░";
inline constexpr const char* kItem1 = "░░░▒▒    ЛИНЕЙНЫЕ АЛГЕБРАИЧЕСКИЕ УРАВНЕНИЯ    ▒▒░░░";
inline constexpr const char* kItem2 = "░░░▒▒        ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ        ▒▒░░░";
inline constexpr const char* kItem3 = "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░";
inline constexpr const char* kFrameTop = "┌─────────────────────────────────────────────────┐";
inline constexpr const char* kFrameBottom = "└─────────────────────────────────────────────────┘";
inline constexpr const char* kExit = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓ ВЫЙТИ ИЗ ПРОГРАММЫ ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";
inline constexpr const char* kReturnButton = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓  ВЕРНУТЬСЯ В МЕНЮ  ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";
inline constexpr const char* kGaussTitle = "░░░▒▒         РЕШЕНИЕ  МЕТОДОМ ГАУССА         ▒▒░░░";
inline constexpr const char* kGridTop = "       ┌──────┬──────┬──────┬──────┬──────┐        ";
inline constexpr const char* kGridBottom = "       └──────┴──────┴──────┴──────┴──────┘        ";
inline constexpr const char* kInitialGuessButton = "░░░▒▒▒   НАХОЖДЕНИЕ НАЧАЛЬНОГО ПРИБЛИЖЕНИЯ   ▒▒▒░░░";

}  // namespace e2e
