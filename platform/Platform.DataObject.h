#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// Data exchange by format descriptors, as drag and drop hands data between a
// source and a target. Results are the usual status codes.
using THResult = int32_t;
inline constexpr THResult S_OK = 0;
inline constexpr THResult S_FALSE = 1;
inline constexpr THResult E_NOTIMPL = static_cast<THResult>(0x80004001);
inline constexpr THResult E_UNEXPECTED = static_cast<THResult>(0x8000FFFF);

inline constexpr uint32_t DVASPECT_CONTENT = 1;
inline constexpr uint32_t TYMED_HGLOBAL = 1;
inline constexpr uint32_t DATADIR_GET = 1;

struct TFormatEtc {
  uint16_t cfFormat = 0;
  const void* ptd = nullptr;  // target device; none is ever given
  uint32_t dwAspect = DVASPECT_CONTENT;
  int32_t lindex = -1;
  uint32_t tymed = TYMED_HGLOBAL;
  bool operator==(const TFormatEtc&) const = default;
};

// A storage medium: here always a block of memory that the receiver owns.
struct TStgMedium {
  uint32_t tymed = 0;
  std::vector<uint8_t> hGlobal;
  std::shared_ptr<void> pUnkForRelease;
};

class IEnumFORMATETC {
public:
  virtual ~IEnumFORMATETC() = default;
  virtual THResult Next(uint32_t celt, TFormatEtc* rgelt, uint32_t* pceltFetched) = 0;
  virtual THResult Skip(uint32_t celt) = 0;
  virtual THResult Reset() = 0;
  virtual THResult Clone(std::shared_ptr<IEnumFORMATETC>& ppenum) = 0;
};

// An enumerator over a fixed list of descriptors.
class TdxFormatEtcEnumerator : public IEnumFORMATETC {
public:
  explicit TdxFormatEtcEnumerator(std::vector<TFormatEtc> AFormats = {}) : FFormats(std::move(AFormats)) {}

  // Copies up to celt descriptors; S_OK only when celt were copied.
  THResult Next(uint32_t celt, TFormatEtc* rgelt, uint32_t* pceltFetched) override;
  // S_FALSE, at the end, when fewer than celt remain.
  THResult Skip(uint32_t celt) override;
  THResult Reset() override;
  // A new enumerator over the same descriptors, at the start.
  THResult Clone(std::shared_ptr<IEnumFORMATETC>& ppenum) override;

protected:
  std::vector<TFormatEtc> FFormats;
  int32_t FIndex = 0;
};

class IDataObject {
public:
  virtual ~IDataObject() = default;
  virtual THResult GetData(const TFormatEtc& formatetcIn, TStgMedium& medium) = 0;
  virtual THResult GetDataHere(const TFormatEtc& formatetc, TStgMedium& medium) = 0;
  virtual THResult QueryGetData(const TFormatEtc& formatetc) = 0;
  virtual THResult GetCanonicalFormatEtc(const TFormatEtc& formatetc, TFormatEtc& formatetcOut) = 0;
  virtual THResult SetData(const TFormatEtc& formatetc, TStgMedium& medium, bool fRelease) = 0;
  virtual THResult EnumFormatEtc(uint32_t dwDirection, std::shared_ptr<IEnumFORMATETC>& enumFormatEtc) = 0;
  virtual THResult DAdvise(const TFormatEtc& formatetc, uint32_t advf, std::shared_ptr<void> advSink,
                           uint32_t& dwConnection) = 0;
  virtual THResult DUnadvise(uint32_t dwConnection) = 0;
  virtual THResult EnumDAdvise(std::shared_ptr<void>& enumAdvise) = 0;
};
