// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/textimage.h"

#include "engine/cellwidth.h"

#include <algorithm>

namespace tallix {

// Measures every line of the chunk again, so it is used only when the widest line may have gone or
// after a split. It leaves characters as they are.
void TextImage::Chunk::recount()
{
    longest = 0;
    for (const SharedText &t : lines) {
        longest = std::max(longest, cellsOf(t.view()));
    }
}

// m_starts keeps its old values but is marked stale, so the next locate rebuilds it.
void TextImage::clear()
{
    m_chunks.clear();
    m_startsValid = false;
    m_lines = 0;
    m_characters = 0;
}

std::size_t TextImage::locate(std::int32_t &index, bool forWriting)
{
    // Chunk starts are rebuilt lazily, in one pass over the chunks, only after something marked
    // them stale. For chunks of 10, 0 and 5 lines they are 0, 10 and 10.
    if (!m_startsValid) {
        m_starts.resize(m_chunks.size());
        std::int32_t start = 0;
        for (std::size_t c = 0; c < m_chunks.size(); ++c) {
            m_starts[c] = start;
            start += static_cast<std::int32_t>(m_chunks[c]->lines.size());
        }
        m_startsValid = true;
    }
    // The last chunk starting at or before the line (the first, for line 0 of an empty chunk).
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), index);
    std::size_t c = after == m_starts.begin() ? 0 : static_cast<std::size_t>(after - m_starts.begin()) - 1;
    // An empty last chunk can be the one picked for an index. Stepping back gives the line to the
    // chunk before it, where the returned index may equal that chunk's size, meaning an insertion
    // at its end.
    while (c > 0 && m_chunks[c]->lines.empty()) {
        --c;
    }
    index -= m_starts[c];
    // A chunk shared with another image, after a copy, is cloned before it is changed, so the
    // other image keeps its lines. Reads pass false and keep sharing.
    if (forWriting && m_chunks[c].use_count() > 1) {
        m_chunks[c] = std::make_shared<Chunk>(*m_chunks[c]);
    }
    return c;
}

void TextImage::insert(std::int32_t index, const SharedText &text)
{
    // An index beyond either end is clamped, so insert never refuses a line. An index of -3
    // inserts first, and m_lines + 7 appends.
    index = std::clamp(index, 0, m_lines);
    if (m_chunks.empty()) {
        m_chunks.push_back(std::make_shared<Chunk>());
        m_startsValid = false;
    }
    std::int32_t at = index;
    std::size_t c = 0;
    // Appending goes to the end of the last chunk without a search. A shared last chunk is cloned
    // first.
    if (index == m_lines) {
        c = m_chunks.size() - 1; // appending: the last chunk
        at = static_cast<std::int32_t>(m_chunks[c]->lines.size());
        if (m_chunks[c].use_count() > 1) {
            m_chunks[c] = std::make_shared<Chunk>(*m_chunks[c]);
        }
    } else {
        c = locate(at, true);
    }
    Chunk &chunk = *m_chunks[c];
    chunk.lines.insert(chunk.lines.begin() + at, text);
    // Only the chunks after this one start later: appending keeps every start (a line at a time
    // would otherwise count them all again).
    const bool lastChunk = c + 1 == m_chunks.size();
    if (!lastChunk) {
        m_startsValid = false;
    }
    chunk.characters += text.size();
    chunk.longest = std::max(chunk.longest, cellsOf(text.view()));
    ++m_lines;
    m_characters += text.size();
    // insert lets a chunk grow to twice ChunkLines before splitting it, while append fills chunks
    // only to ChunkLines. In a split, the first ChunkLines lines stay and the rest move to a new
    // chunk after it. Both halves then count their characters and widest width again.
    if (chunk.lines.size() > 2 * ChunkLines) {
        // Split a grown chunk in two.
        auto upper = std::make_shared<Chunk>();
        upper->lines.assign(chunk.lines.begin() + static_cast<std::ptrdiff_t>(ChunkLines), chunk.lines.end());
        chunk.lines.resize(ChunkLines);
        for (Chunk *part : {&chunk, upper.get()}) {
            part->characters = 0;
            for (const SharedText &t : part->lines) {
                part->characters += t.size();
            }
            part->recount();
        }
        m_chunks.insert(m_chunks.begin() + static_cast<std::ptrdiff_t>(c) + 1, std::move(upper));
        // Starts can still be valid here only when the chunk was the last one. The new chunk's
        // start, ChunkLines past its own, therefore goes at the end of m_starts.
        if (m_startsValid) {
            m_starts.push_back(m_starts[c] + static_cast<std::int32_t>(ChunkLines));
        }
    }
}

void TextImage::append(const SharedText &text)
{
    // A new chunk is begun when there is none or the last is full. A shared last chunk that still
    // has room is cloned instead. A shared full one is left alone, and a new chunk is begun after
    // it.
    if (m_chunks.empty() || m_chunks.back()->lines.size() >= ChunkLines || m_chunks.back().use_count() > 1) {
        if (!m_chunks.empty() && m_chunks.back().use_count() > 1 && m_chunks.back()->lines.size() < ChunkLines) {
            m_chunks.back() = std::make_shared<Chunk>(*m_chunks.back());
        } else {
            // The new chunk starts at the current line count, which is the index the appended line
            // gets. Earlier starts do not move.
            if (m_startsValid) {
                m_starts.push_back(m_lines);
            }
            m_chunks.push_back(std::make_shared<Chunk>());
            m_chunks.back()->lines.reserve(ChunkLines);
        }
    }
    Chunk &chunk = *m_chunks.back();
    chunk.lines.push_back(text);
    chunk.characters += text.size();
    chunk.longest = std::max(chunk.longest, cellsOf(text.view()));
    ++m_lines;
    m_characters += text.size();
}

void TextImage::erase(std::int32_t index)
{
    if (index < 0 || index >= m_lines) {
        return;
    }
    std::int32_t at = index;
    const std::size_t c = locate(at, true);
    Chunk &chunk = *m_chunks[c];
    // Length and width are taken before the erase, because the erase leaves this reference
    // dangling.
    const SharedText &gone = chunk.lines[static_cast<std::size_t>(at)];
    const auto length = static_cast<std::int32_t>(gone.size());
    // No character takes more than two cells, so a line shorter than half the widest width cannot
    // be the widest and is not measured. The -1 used then never matches longest.
    const std::int32_t width = 2 * length >= chunk.longest ? cellsOf(gone.view()) : -1;
    chunk.characters -= static_cast<std::size_t>(length);
    m_characters -= static_cast<std::size_t>(length);
    chunk.lines.erase(chunk.lines.begin() + at);
    --m_lines;
    m_startsValid = false;
    // An emptied chunk is removed unless it is the only one, which stays as an empty chunk.
    // Otherwise the widest width is measured again only if the erased line was as wide as it.
    if (chunk.lines.empty() && m_chunks.size() > 1) {
        m_chunks.erase(m_chunks.begin() + static_cast<std::ptrdiff_t>(c));
    } else if (width == chunk.longest) {
        chunk.recount();
    }
}

void TextImage::set(std::int32_t index, const SharedText &text)
{
    if (index < 0 || index >= m_lines) {
        return;
    }
    std::int32_t at = index;
    const std::size_t c = locate(at, true);
    Chunk &chunk = *m_chunks[c];
    SharedText &slot = chunk.lines[static_cast<std::size_t>(at)];
    const auto oldLength = static_cast<std::int32_t>(slot.size());
    // No character takes more than two cells: a line of less than half the widest width was not it.
    const bool wasWidest = 2 * oldLength >= chunk.longest && cellsOf(slot.view()) == chunk.longest;
    chunk.characters = chunk.characters - static_cast<std::size_t>(oldLength) + text.size();
    m_characters = m_characters - static_cast<std::size_t>(oldLength) + text.size();
    slot = text;
    const std::int32_t width = cellsOf(text.view());
    // A new line as wide as the widest or wider becomes the widest directly. A narrower one needs
    // a recount only when the old line was the widest. For example, with a widest of 40, an old
    // line of 40 cells and a new one of 30, the recount finds the next widest.
    if (width >= chunk.longest) {
        chunk.longest = width;
    } else if (wasWidest) {
        chunk.recount();
    }
}

std::u16string_view TextImage::line(std::int32_t index) const
{
    // Works on a const image, so it walks the chunks counting lines instead of using m_starts,
    // which only locate rebuilds. Its cost grows with the number of chunks.
    if (index < 0 || index >= m_lines) {
        return {};
    }
    for (const auto &chunk : m_chunks) {
        if (index < static_cast<std::int32_t>(chunk->lines.size())) {
            return chunk->lines[static_cast<std::size_t>(index)].view();
        }
        index -= static_cast<std::int32_t>(chunk->lines.size());
    }
    return {};
}

std::u16string TextImage::text(std::u16string_view separator) const
{
    std::u16string out;
    // The reserve is exact: all characters plus one separator between each two lines, so 3 lines
    // take 2 separators. The max keeps an empty image at 0.
    out.reserve(m_characters + separator.size() * static_cast<std::size_t>(std::max(0, m_lines - 1)));
    bool first = true;
    for (const auto &chunk : m_chunks) {
        for (const SharedText &t : chunk->lines) {
            if (!first) {
                out += separator;
            }
            first = false;
            out += t.view();
        }
    }
    return out;
}

std::int32_t TextImage::longestWidth() const
{
    // The widest width of any line is the widest of the chunk maxima, and 0 for an empty image.
    std::int32_t longest = 0;
    for (const auto &chunk : m_chunks) {
        longest = std::max(longest, chunk->longest);
    }
    return longest;
}

std::int32_t TextImage::longestLine() const
{
    if (m_lines == 0) {
        return -1;
    }
    const std::int32_t longest = longestWidth();
    std::int32_t base = 0;
    for (const auto &chunk : m_chunks) {
        // Chunks whose maximum is narrower are skipped without measuring. Within a chunk, the same
        // half-width test spares measuring short lines, and the first widest line found is
        // returned.
        if (chunk->longest == longest) {
            for (std::size_t i = 0; i < chunk->lines.size(); ++i) {
                if (2 * static_cast<std::int32_t>(chunk->lines[i].size()) >= longest &&
                    cellsOf(chunk->lines[i].view()) == longest) {
                    return base + static_cast<std::int32_t>(i);
                }
            }
        }
        base += static_cast<std::int32_t>(chunk->lines.size());
    }
    return -1;
}

namespace {

bool sameText(const SharedText &a, const SharedText &b)
{
    // Lines that share storage match without comparing their characters.
    return a.sharesWith(b) || a.view() == b.view();
}

} // namespace

std::int32_t TextImage::commonPrefix(const TextImage &a, const TextImage &b)
{
    std::size_t ca = 0;
    std::size_t cb = 0;
    std::size_t oa = 0; // lines of chunk ca already compared
    std::size_t ob = 0;
    std::int32_t n = 0;
    while (ca < a.m_chunks.size() && cb < b.m_chunks.size()) {
        const Chunk &x = *a.m_chunks[ca];
        const Chunk &y = *b.m_chunks[cb];
        // When both images stand at the start of the same chunk object, shared by copy-on-write,
        // the whole chunk matches without comparing its lines. Otherwise lines are compared one by
        // one, each image moving to its next chunk on its own, since chunk boundaries may differ.
        if (oa == 0 && ob == 0 && &x == &y) {
            n += static_cast<std::int32_t>(x.lines.size());
            ++ca;
            ++cb;
        } else if (oa == x.lines.size()) {
            ++ca;
            oa = 0;
        } else if (ob == y.lines.size()) {
            ++cb;
            ob = 0;
        } else if (sameText(x.lines[oa], y.lines[ob])) {
            ++n;
            ++oa;
            ++ob;
        } else {
            break;
        }
    }
    return n;
}

std::int32_t TextImage::commonSuffix(const TextImage &a, const TextImage &b, std::int32_t limit)
{
    std::size_t ca = a.m_chunks.size(); // the chunk compared is ca - 1
    std::size_t cb = b.m_chunks.size();
    std::size_t ra = 0; // lines at the end of chunk ca - 1 already compared
    std::size_t rb = 0;
    std::int32_t n = 0;
    // Walks back from the ends in the same way but never counts past limit. A shared chunk is
    // taken whole only while it fits. With limit 5 and a shared 100-line chunk, the lines are
    // compared one by one and the count stops at 5.
    while (n < limit && ca > 0 && cb > 0) {
        const Chunk &x = *a.m_chunks[ca - 1];
        const Chunk &y = *b.m_chunks[cb - 1];
        const auto whole = static_cast<std::int32_t>(x.lines.size());
        if (ra == 0 && rb == 0 && &x == &y && n + whole <= limit) {
            n += whole;
            --ca;
            --cb;
        } else if (ra == x.lines.size()) {
            --ca;
            ra = 0;
        } else if (rb == y.lines.size()) {
            --cb;
            rb = 0;
        } else if (sameText(x.lines[x.lines.size() - 1 - ra], y.lines[y.lines.size() - 1 - rb])) {
            ++n;
            ++ra;
            ++rb;
        } else {
            break;
        }
    }
    return n;
}

} // namespace tallix
