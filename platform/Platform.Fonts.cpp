/*
 * Maps code pages to character sets through a fixed table and cuts a placed text into runs of one
 * face. SplitGlyphsByFace walks the glyphs and the face changes side by side; for each run it
 * derives the characters shown from the clusters, and ClusterEnd tells where the last of them
 * stops.
 */
#include "platform/Platform.Fonts.h"

#include <algorithm>

uint8_t CharsetOfCodePage(int32_t ACodePage) {
  const auto found = std::find_if(CodePageCharsets.begin(), CodePageCharsets.end(),
                                  [ACodePage](const TdxCodePageCharset& AEntry) { return AEntry.CodePage == ACodePage; });
  return found != CodePageCharsets.end() ? found->Charset : TdxFontCharsets::Ansi;
}

namespace {

// Where the cluster starting at ACluster ends: at the next cluster's start.
int32_t ClusterEnd(const std::vector<int32_t>& AClusters, int32_t ACluster, size_t ATextLength) {
  auto end = static_cast<int32_t>(ATextLength);
  // The whole list is scanned because the next cluster may belong to another face: with clusters
  // 0, 0, 2, 3 and length 5, cluster 0 ends at 2 and cluster 3 at 5.
  for (const int32_t cluster : AClusters)
    if (cluster > ACluster) end = std::min(end, cluster);
  return end;
}

}  // namespace

std::vector<TdxGlyphFaceSpan> SplitGlyphsByFace(const TdxPlacedGlyphs& AGlyphs, const TdxFontFile& AOwnFace,
                                                size_t ATextLength) {
  std::vector<TdxGlyphFaceSpan> spans;
  size_t face = 0;
  for (size_t first = 0; first < AGlyphs.Count();) {
    while (face + 1 < AGlyphs.Faces.size() && size_t(AGlyphs.Faces[face + 1].FirstGlyph) <= first) ++face;
    const size_t end = face + 1 < AGlyphs.Faces.size() ? size_t(AGlyphs.Faces[face + 1].FirstGlyph) : AGlyphs.Count();
    TdxGlyphFaceSpan span{first, std::max(end, first + 1), AGlyphs.Faces.empty() ? AOwnFace : AGlyphs.Faces[face].File,
                          static_cast<int32_t>(ATextLength), 0};
    // A later cluster never ends before an earlier one: the span ends where its last one does.
    int32_t last = -1;
    for (size_t i = span.First; i < span.End; ++i) {
      // Takes the lowest and highest cluster rather than the first and last glyph's, so clusters
      // may also run backwards in drawing order.
      span.TextStart = std::min(span.TextStart, AGlyphs.Clusters[i]);
      last = std::max(last, AGlyphs.Clusters[i]);
    }
    span.TextEnd = std::max(span.TextEnd, ClusterEnd(AGlyphs.Clusters, last, ATextLength));
    spans.push_back(std::move(span));
    first = spans.back().End;
  }
  return spans;
}
