/*
 * Turns numbered objects into the bytes of a PDF 1.6 file. Everything goes out through Put, which
 * counts it in FPosition; Begin notes that position as the object's offset, and Finish lists the
 * offsets in the cross-reference table, so bytes written around Put would shift the offsets after
 * them. A write that fails does not interrupt the caller: FFailure holds its message until Finish
 * raises it. Finish comes last and once, since it gives the file away.
 */
#include "platform/pdf/Pdf.Writer.h"

#include "platform/Platform.Graphics.h"
#include "platform/Platform.MachineNumbers.h"
#include "platform/Platform.Stream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

// The file's failures name the file and the reason, as the user is to read them.
TdxPdfWriter::TdxPdfWriter(const std::string& AFileName) {
  try {
    FFile = std::make_unique<TdxFileReplacement>(AFileName);
  } catch (const EPlatformStreamError& AError) {
    throw EPlatformGraphicsError(AError.Message());
  }
  // The binary marker tells transfer programs the file is not text.
  Put("%PDF-1.6\n%\xE2\xE3\xCF\xD3\n");
}

TdxPdfWriter::~TdxPdfWriter() = default;

void TdxPdfWriter::Put(std::string_view AText) {
  FBuffer += AText;
  FPosition += AText.size();
  if (FBuffer.size() >= 1 << 16) Flush();
}

// A failed write is told at the end, where the file is given up.
void TdxPdfWriter::Flush() {
  try {
    // After a failure the data is dropped, yet the buffer is still emptied below, so a long
    // document does not pile up in memory.
    if (FFailure.empty()) FFile->Write(FBuffer.data(), FBuffer.size());
  } catch (const EPlatformStreamError& AError) {
    FFailure = AError.Message();
  }
  FBuffer.clear();
}

int32_t TdxPdfWriter::Reserve() {
  // The first number is 1, as the table's entry 0 is the head of the free list. Offset 0 can mean
  // "not written" because the header already stands there.
  FOffsets.push_back(0);
  return static_cast<int32_t>(FOffsets.size());
}

void TdxPdfWriter::Begin(int32_t ANumber) {
  FOffsets[static_cast<size_t>(ANumber) - 1] = FPosition;
  Put(std::to_string(ANumber) + " 0 obj\n");
}

void TdxPdfWriter::Write(int32_t ANumber, std::string_view ABody) {
  Begin(ANumber);
  Put(ABody);
  Put("\nendobj\n");
}

int32_t TdxPdfWriter::Add(std::string_view ABody) {
  const int32_t number = Reserve();
  Write(number, ABody);
  return number;
}

void TdxPdfWriter::WriteStream(int32_t ANumber, std::string_view ADictionary, std::span<const uint8_t> AData) {
  Begin(ANumber);
  Put("<<\n");
  Put(ADictionary);
  // The length counts the data alone, without the line break before endstream.
  Put("/Length " + std::to_string(AData.size()) + "\n>>\nstream\n");
  Put(std::string_view(reinterpret_cast<const char*>(AData.data()), AData.size()));
  Put("\nendstream\nendobj\n");
}

int32_t TdxPdfWriter::AddStream(std::string_view ADictionary, std::span<const uint8_t> AData) {
  const int32_t number = Reserve();
  WriteStream(number, ADictionary, AData);
  return number;
}

void TdxPdfWriter::Finish(int32_t ACatalog) {
  const uint64_t table = FPosition;
  std::string xref = "xref\n0 " + std::to_string(FOffsets.size() + 1) + "\n0000000000 65535 f \n";
  char entry[24];
  for (const uint64_t offset : FOffsets) {
    // Readers find entries by position, so each takes exactly 20 bytes: offset 1234 gives
    // "0000001234 00000 n", a space and a line break. A number reserved but not written is marked
    // free.
    std::snprintf(entry, sizeof entry, "%010llu %05d %c \n", static_cast<unsigned long long>(offset), 0,
                  offset ? 'n' : 'f');
    xref += entry;
  }
  Put(xref);
  Put("trailer\n<<\n/Size " + std::to_string(FOffsets.size() + 1) + "\n/Root " + PdfSyntax::Reference(ACatalog) +
      "\n>>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n");
  Flush();
  // Taken out of the member so that the replacement ends with this call, also when the error is
  // raised below.
  const std::unique_ptr<TdxFileReplacement> file = std::move(FFile);
  try {
    if (FFailure.empty()) file->Commit();
  } catch (const EPlatformStreamError& AError) {
    FFailure = AError.Message();
  }
  if (!FFailure.empty()) throw EPlatformGraphicsError(FFailure);
}

size_t PdfWorkerCount() {
  // The core count may be reported as 0, which becomes one worker.
  static const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
  return count;
}

namespace PdfSyntax {

std::string Number(double AValue) {
  if (!std::isfinite(AValue)) return "0";
  const double rounded = std::round(AValue * 10000) / 10000;
  // Whole numbers go through an integer, which also turns -0.00001, rounded to -0.0, into "0". The
  // bound keeps the cast within range.
  if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e15)
    return std::to_string(static_cast<long long>(rounded));
  // The decimal point stops the stripping of zeros, so those of the whole part stay.
  std::string result = MachineFixed(rounded, 4);
  while (result.back() == '0') result.pop_back();
  if (result.back() == '.') result.pop_back();
  if (result == "-0") return "0";
  return result;
}

std::string Reference(int32_t ANumber) {
  return std::to_string(ANumber) + " 0 R";
}

}  // namespace PdfSyntax
