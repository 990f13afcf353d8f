#pragma once

#include "platform/Platform.ResourceStrings.h"

#include <cerrno>
#include <filesystem>
#include <string_view>

// The key under which the platform layer's texts are registered; the application's
// localisation file replaces texts under it.
inline constexpr std::string_view PlatformTextsProductKey = "VelmoPlatform";

// The file streams' messages: what could not be done with which file, then why.
#define PLATFORM_STREAM_STRS(X) \
  X(sdxFileOpenError, u"Cannot open file \"%s\". %s") \
  X(sdxFileCreateError, u"Cannot create file \"%s\". %s") \
  X(sdxFileWriteError, u"Cannot write file \"%s\". %s") \
  X(sdxFolderCreateError, u"Cannot create folder \"%s\". %s") \
  X(sdxFileNotFound, u"No such file or directory") \
  X(sdxFileAccessDenied, u"Permission denied") \
  X(sdxFileIsDirectory, u"Is a directory") \
  X(sdxFileNotRegular, u"Not a regular file") \
  X(sdxFileDiskFull, u"No space left on device") \
  X(sdxFileTooLarge, u"File too large")

PLATFORM_STREAM_STRS(VELMO_DECLARE_RESOURCE_STRING)

// Raises EPlatformStreamError: AWhat with the file's name and the reason AError gives.
[[noreturn]] void RaiseFileError(const TdxResourceString& AWhat, const std::filesystem::path& AFileName,
                                 int AError = errno);
// The same with a reason of its own.
[[noreturn]] void RaiseFileError(const TdxResourceString& AWhat, const std::filesystem::path& AFileName,
                                 const TdxResourceString& AReason);
