// Why a system call failed, as the screen says it: in French under the French interface,
// where the C library only speaks English.
#include "levels/format/sentence.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace velmora {
namespace {

TEST(Sentence, SystemErrorsAreSaidInBothLanguages) {
    const Sentence denied = systemError(EACCES);
    EXPECT_EQ(denied.in(Language::English), std::strerror(EACCES));
    EXPECT_EQ(denied.in(Language::French), "permission refus\xC3\xA9" "e");  // UTF-8, as quoted text is
    for (const int error : {EACCES, EPERM, ENOENT, EISDIR, ELOOP, ENOSPC, EROFS, EIO, 0, 9999}) {
        const Sentence said = systemError(error);
        EXPECT_FALSE(said.french.empty()) << error;
        EXPECT_NE(said.french, said.english) << error;
    }
}

} // namespace
} // namespace velmora
