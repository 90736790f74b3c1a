/*
 * Checks how ReadWords splits a stream and where it stops, with 20 words and 255 characters a word
 * as the limits throughout. Short texts come through fmemopen; endless and failing input comes
 * from EndlessStream, whose count of bytes handed out shows whether the reading stopped early.
 */
#include "app/word_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// A stream that repeats its text for as long as it is read, up to a cap far beyond what the reader may
// take; it counts the bytes handed out. With an errno it fails every read instead.
class EndlessStream {
 public:
  // The stream keeps a pointer to this object, which therefore must stay where it is until the
  // destructor closes the stream.
  explicit EndlessStream(std::string text, int error = 0) : text_(std::move(text)), error_(error) {
    stream_ = fopencookie(this, "r", {Read, nullptr, nullptr, nullptr});
  }
  ~EndlessStream() { std::fclose(stream_); }
  std::FILE* Stream() const { return stream_; }
  std::size_t BytesTaken() const { return taken_; }

 private:
  // Past the cap Read returns 0, which is end of file, so a reader that never stops fails its test
  // instead of hanging.
  static constexpr std::size_t kCap = 64 << 20;

  static ssize_t Read(void* cookie, char* buffer, std::size_t size) {
    auto& self = *static_cast<EndlessStream*>(cookie);
    if (self.error_ != 0) {
      errno = self.error_;
      return -1;
    }
    std::size_t given = 0;
    for (; given < size && self.taken_ < kCap; ++given, ++self.taken_) {
      buffer[given] = self.text_[self.taken_ % self.text_.size()];
    }
    return static_cast<ssize_t>(given);
  }

  std::string text_;
  int error_;
  std::size_t taken_ = 0;
  std::FILE* stream_;
};

// stdio reads ahead in blocks, so more bytes are taken than the 40 or so that twenty words need.
constexpr std::size_t kFewBuffers = 64 << 10;

TEST(WordReader, WordsAreWhatStandsBetweenBlanksTabsAndLineEnds) {
  std::string text = " 1\t2,5\r\n\n-3e2\v\f x";
  std::FILE* stream = fmemopen(text.data(), text.size(), "r");
  const WordsRead read = ReadWords(stream, 20, 255);
  std::fclose(stream);
  EXPECT_EQ(read.words, (std::vector<std::string>{"1", "2,5", "-3e2", "x"}));
  EXPECT_FALSE(read.more);
  EXPECT_EQ(read.error, 0);
}

TEST(WordReader, AnEndlessStreamOfNumbersEndsAtTheFirstWordTooMany) {
  const EndlessStream ones("1\n");  // yes 1
  const WordsRead read = ReadWords(ones.Stream(), 20, 255);
  EXPECT_TRUE(read.more);
  EXPECT_EQ(read.words, std::vector<std::string>(20, "1"));
  EXPECT_LT(ones.BytesTaken(), kFewBuffers);
}

TEST(WordReader, AWordTooLongEndsTheReadingAtItsFirstCharacterTooMany) {
  // The count is needed: a plain "\0" literal would become an empty string.
  const EndlessStream zeros(std::string(1, '\0'));  // < /dev/zero
  const WordsRead read = ReadWords(zeros.Stream(), 20, 255);
  ASSERT_EQ(read.words.size(), 1u);
  // One character beyond the 255 is kept, so a length of 256 shows that the word was too long.
  EXPECT_EQ(read.words[0], std::string(256, '\0'));
  EXPECT_LT(zeros.BytesTaken(), kFewBuffers);

  // The longest word that is taken whole, and the first that is not.
  for (const std::size_t length : {255u, 256u, 1000u}) {
    std::string text = "7 " + std::string(length, '5') + " 8";
    std::FILE* stream = fmemopen(text.data(), text.size(), "r");
    const WordsRead cut = ReadWords(stream, 20, 255);
    std::fclose(stream);
    const std::vector<std::string> words = length <= 255 ? std::vector<std::string>{"7", text.substr(2, length), "8"}
                                                         : std::vector<std::string>{"7", std::string(256, '5')};
    EXPECT_EQ(cut.words, words) << length;
  }
}

TEST(WordReader, AFailedReadGivesItsReason) {
  // The empty text is never indexed, since Read returns the error before it takes a remainder by
  // the text's size.
  const EndlessStream folder("", EISDIR);
  const WordsRead read = ReadWords(folder.Stream(), 20, 255);
  EXPECT_EQ(read.error, EISDIR);
  EXPECT_TRUE(read.words.empty());
}

}  // namespace
