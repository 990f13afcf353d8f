/*
 * Checks the text a user is shown for an exception. Each case throws from a callable, and
 * MessageOf catches the exception and converts its message to UTF-8 for comparison.
 */
#include "platform/Platform.Exceptions.h"

#include "platform/Platform.ResourceStrings.h"
#include "platform/Platform.Stream.Strs.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

std::string MessageOf(const std::function<void()>& AFailure) {
  try {
    AFailure();
  } catch (const std::exception& AError) {
    return Utf16ToUtf8(ExceptionMessage(AError));
  }
  // Reached when the callable returns normally; the text matches no expected message, so the case
  // fails.
  return "nothing raised";
}

// The program's own message as it is, a text of the program's for running out of memory,
// the library's text for anything else.
TEST(ExceptionMessage, IsWhatTheUserReadsOfAFailure) {
  const struct {
    const char* Case;
    std::function<void()> Failure;
    const char* Message;
  } cases[] = {
      {"own", [] { throw EPlatformInvalidOperation(u"Soubor „a.pdf“ nelze zapsat."); }, "Soubor „a.pdf“ nelze zapsat."},
      {"out of memory", [] { throw std::bad_alloc(); }, "There is not enough memory to finish the operation."},
      {"array too long", [] { throw std::bad_array_new_length(); }, "There is not enough memory to finish the operation."},
      {"library", [] { throw std::runtime_error("stoi"); }, "stoi"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageOf(c.Failure), c.Message) << c.Case;
}

TEST(ExceptionMessage, RunningOutOfMemoryIsSaidInTheLocalisationsWords) {
  TdxResourceStringsRepository& texts = TdxResourceStringsRepository::Instance();
  ASSERT_TRUE(texts.SetText(PlatformTextsProductKey, "sdxOutOfMemory", u"Pro dokončení operace není dost paměti."));
  EXPECT_EQ(MessageOf([] { throw std::bad_alloc(); }), "Pro dokončení operace není dost paměti.");
  // The repository is one shared instance, so the replaced text is reset or it would show up in
  // later tests.
  texts.ResetTexts(PlatformTextsProductKey);
}

}  // namespace
