#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// The words of a stream between blanks, tabs and line ends, read a character at a time through the
// stream's buffer: the reading stops as soon as the words say enough, so that memory stays small and
// the answer comes at once whatever follows (an endless stream, a huge word).
struct WordsRead {
  // The words in their order, at most `most` of them. The last of them, when longer than `longest`
  // characters, holds only its first longest + 1: the reading stopped there.
  std::vector<std::string> words;
  bool more = false;  // a word began after the `most`; the reading stopped there
  int error = 0;      // the errno of a read that failed, else 0
};

WordsRead ReadWords(std::FILE* input, std::size_t most, std::size_t longest);
