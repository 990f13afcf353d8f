#pragma once

#include "platform/Platform.FileReplacement.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The objects of a PDF file written in the order they come, with the cross-reference
// table at the end. The file takes the name only once it is complete, so that a failed or
// killed print leaves the file that was there as it was, and nothing else.
class TdxPdfWriter {
public:
  // Raises EPlatformGraphicsError, naming the file and the reason, when the file cannot be
  // created.
  explicit TdxPdfWriter(const std::string& AFileName);
  ~TdxPdfWriter();
  TdxPdfWriter(const TdxPdfWriter&) = delete;
  TdxPdfWriter& operator=(const TdxPdfWriter&) = delete;

  // A number for an object written later.
  int32_t Reserve();
  // The object ANumber with its body (a dictionary, an array, a number).
  void Write(int32_t ANumber, std::string_view ABody);
  int32_t Add(std::string_view ABody);
  // A stream object: ADictionary's entries (without the brackets and the length, each
  // ending its line) and the data, compressed already when the entries name a filter.
  void WriteStream(int32_t ANumber, std::string_view ADictionary, std::span<const uint8_t> AData);
  int32_t AddStream(std::string_view ADictionary, std::span<const uint8_t> AData);
  // The cross-reference table and the trailer for the catalog ACatalog; the file takes its
  // name. Raises EPlatformGraphicsError, naming the file and the reason, when the file
  // could not be written whole.
  void Finish(int32_t ACatalog);

private:
  void Put(std::string_view AText);
  void Flush();
  void Begin(int32_t ANumber);

  std::unique_ptr<TdxFileReplacement> FFile;
  std::string FBuffer;
  uint64_t FPosition = 0;
  std::u16string FFailure;  // the first failed write's message; empty while none failed
  std::vector<uint64_t> FOffsets;  // by object number less one; 0: not written
};

// How many pages are compressed, or faces cut, at once: the machine's cores, at most 8.
size_t PdfWorkerCount();

// PDF syntax for what the writer's callers put into objects.
namespace PdfSyntax {
// A number with at most four decimals and no trailing zeros ("0.06", "12", "-3.5").
std::string Number(double AValue);
// "N 0 R".
std::string Reference(int32_t ANumber);
}  // namespace PdfSyntax
