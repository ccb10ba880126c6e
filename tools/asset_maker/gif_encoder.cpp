/*
 * Builds a GIF89a byte array from indexed images: a header with the loop extension, then for each
 * frame a control block, its own colour table and the LZW-packed pixels, and a closing trailer
 * byte. The frame list is checked first, and the writing code relies on that check for one byte
 * per pixel, at most 256 colours and sizes that fit 16 bits. Codes pass through a bit packer that
 * gathers the whole frame before it is cut into sub-blocks.
 */
#include "gif_encoder.h"

#include <QHash>

namespace {

// GIF limits LZW codes to 12 bits, so the highest code is 4095.
constexpr int maxCodeBits = 12;
constexpr int maxCodes = 1 << maxCodeBits;

// GIF stores 16-bit numbers low byte first: 800 is 0x0320 and is written as 20 03.
void appendWord(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Bits of the colour table size field: the table holds 2^(bits + 1) entries.
int tableSizeBits(qsizetype colours) {
    // Finds the smallest table that holds the colours: 5 colours fail at 2 and 4 entries and stop
    // at 8, giving 2. The cap of 7 stands for 256 entries.
    int bits = 0;
    while ((2 << bits) < colours && bits < 7) {
        ++bits;
    }
    return bits;
}

// Packs variable-width codes least significant bit first into 255-byte sub-blocks.
class CodeWriter {
public:
    void write(int value, int bits) {
        // New bits go above those still waiting. At most 7 wait between calls, so with a 12-bit
        // code 19 of the 32 bits are in use and nothing is shifted out.
        m_buffer |= quint32(value) << m_bitCount;
        m_bitCount += bits;
        while (m_bitCount >= 8) {
            m_bytes.append(char(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_bitCount -= 8;
        }
    }

    void appendBlocksTo(QByteArray& out) {
        // The last bits rarely fill a byte; the unused high bits go out as zero. Call this once,
        // after the final code, as it does not reset the buffer.
        if (m_bitCount > 0) {
            m_bytes.append(char(m_buffer & 0xFF));
        }
        for (qsizetype at = 0; at < m_bytes.size(); at += 255) {
            const QByteArray block = m_bytes.mid(at, 255);
            // A length byte comes before each block, hence the limit of 255: 600 bytes become
            // blocks of 255, 255 and 90.
            out.append(char(block.size()));
            out.append(block);
        }
        // A block of length zero ends the image data.
        out.append('\0');
    }

private:
    QByteArray m_bytes;
    quint32 m_buffer = 0;
    int m_bitCount = 0;
};

// Plain LZW with a dictionary keyed by (prefix code, next index); the table restarts with a
// clear code when it reaches 4096 entries.
void writeLzw(QByteArray& out, const QImage& frame, int minCodeSize) {
    // The codes below this one stand for the colour indices themselves. With a minimum size of 2
    // they are 0 to 3, clear is 4, end is 5 and the first new entry is 6.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    QHash<quint32, int> dictionary;
    int codeSize = minCodeSize + 1;
    int nextCode = clearCode + 2;
    CodeWriter writer;
    // The stream opens with a clear code, so the decoder starts from an empty table.
    writer.write(clearCode, codeSize);

    int prefix = -1;
    for (int y = 0; y < frame.height(); ++y) {
        const uchar* line = frame.constScanLine(y);
        for (int x = 0; x < frame.width(); ++x) {
            const int index = line[x];
            if (prefix < 0) {
                prefix = index;
                continue;
            }
            // An index fits in 8 bits and a prefix in 12, so the two parts do not overlap and each
            // pair has its own key.
            const quint32 key = (quint32(prefix) << 8) | quint32(index);
            const auto found = dictionary.constFind(key);
            if (found != dictionary.constEnd()) {
                // The longer run is known already, so nothing is written yet and the search goes
                // on from its code.
                prefix = *found;
                continue;
            }
            writer.write(prefix, codeSize);
            dictionary.insert(key, nextCode);
            // The decoder adds each entry one code later than this side, so the width grows when
            // the entry just added no longer fits. With 3-bit codes, adding 8 makes the next code
            // 4 bits wide. The order of write, insert and widen must stay.
            if (nextCode == (1 << codeSize) && codeSize < maxCodeBits) {
                ++codeSize;
            }
            ++nextCode;
            if (nextCode == maxCodes) {
                // Written in the old width, before the reset, because the decoder still reads 12
                // bits here.
                writer.write(clearCode, codeSize);
                dictionary.clear();
                codeSize = minCodeSize + 1;
                nextCode = clearCode + 2;
            }
            // The pixel that broke the run has not been written and starts the next one, also
            // after a clear.
            prefix = index;
        }
    }
    writer.write(prefix, codeSize);
    // The decoder adds one more entry after the last code, which may widen the end code.
    if (nextCode == (1 << codeSize) && codeSize < maxCodeBits) {
        ++codeSize;
    }
    writer.write(endCode, codeSize);
    writer.appendBlocksTo(out);
}

} // namespace

QByteArray GifEncoder::encode(const QList<QImage>& frames, int delayCentiseconds) {
    if (!isUsable(frames)) {
        return {};
    }
    QByteArray out;
    writeHeader(out, frames.first().size());
    for (const QImage& frame : frames) {
        writeFrame(out, frame, delayCentiseconds);
    }
    out.append(char(0x3B));
    return out;
}

bool GifEncoder::isUsable(const QList<QImage>& frames) {
    if (frames.isEmpty()) {
        return false;
    }
    const QSize size = frames.first().size();
    // One byte per pixel is what writeLzw reads, and one common size lets the header's size hold
    // for every frame.
    return std::all_of(frames.cbegin(), frames.cend(), [size](const QImage& frame) {
        return frame.format() == QImage::Format_Indexed8 && frame.size() == size &&
               !frame.colorTable().isEmpty() && frame.colorCount() <= 256 &&
               size.width() <= 0xFFFF && size.height() <= 0xFFFF;
    });
}

void GifEncoder::writeHeader(QByteArray& out, QSize size) {
    out.append("GIF89a");
    appendWord(out, size.width());
    appendWord(out, size.height());
    out.append(char(0x00)); // no global colour table: every frame carries its own
    out.append(char(0x00)); // background colour index
    out.append(char(0x00)); // square pixels
    // Application extension that makes viewers loop forever.
    out.append("\x21\xFF\x0B", 3);
    out.append("NETSCAPE2.0");
    out.append("\x03\x01", 2);
    // A repeat count of zero means no end.
    appendWord(out, 0);
    out.append('\0');
}

void GifEncoder::writeFrame(QByteArray& out, const QImage& frame, int delayCentiseconds) {
    out.append("\x21\xF9\x04", 3);
    out.append(char(0x04)); // dispose: leave in place; frames are opaque and cover each other
    appendWord(out, delayCentiseconds);
    out.append(char(0x00));
    out.append('\0');

    const QList<QRgb> colours = frame.colorTable();
    const int bits = tableSizeBits(colours.size());
    out.append(char(0x2C));
    appendWord(out, 0);
    appendWord(out, 0);
    appendWord(out, frame.width());
    appendWord(out, frame.height());
    // The high bit announces a local colour table and the low three bits give its size.
    out.append(char(0x80 | bits));
    // The table must have exactly the announced length, so missing entries are filled with black:
    // 5 colours are followed by 3 black ones.
    for (int i = 0; i < (2 << bits); ++i) {
        const QRgb colour = i < colours.size() ? colours.at(i) : qRgb(0, 0, 0);
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    // GIF does not allow a minimum code size below 2, even for a table of two colours.
    const int minCodeSize = std::max(2, bits + 1);
    out.append(char(minCodeSize));
    writeLzw(out, frame, minCodeSize);
}
