/*
 * Splits a stream into words with one flag, inWord: a separator clears it, and the next character
 * that is no separator opens a new word.
 */
#include "app/word_reader.h"

#include <cerrno>

namespace {

bool BetweenWords(int character) {
  return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\v' ||
         character == '\f';
}

}  // namespace

WordsRead ReadWords(std::FILE* input, std::size_t most, std::size_t longest) {
  WordsRead read;
  bool inWord = false;
  for (int character; (character = std::getc(input)) != EOF;) {
    if (BetweenWords(character)) {
      inWord = false;
      continue;
    }
    if (!inWord) {
      // With most = 2, "a b " ends with more false; only the c of "a b c" sets it.
      if (read.words.size() == most) {
        read.more = true;
        return read;
      }
      read.words.emplace_back();
      inWord = true;
    }
    std::string& word = read.words.back();
    word += static_cast<char>(character);
    if (word.size() > longest) return read;
  }
  if (std::ferror(input)) read.error = errno != 0 ? errno : EIO;
  return read;
}
