// The page of the HTML export: the project's texts around the fifteen window pictures.
#include "HtmlExport.h"

#include <fstream>
#include <span>

#include "Windows1252.h"

namespace files {

namespace {

const char* const CrLf = "\r\n";

// Length of the UTF-8 sequence that starts with `lead`, 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The code point of a well-formed sequence of `length` bytes, or -1.
long codePoint(std::string_view s, std::size_t length) {
    static constexpr unsigned char LeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    long cp = static_cast<unsigned char>(s[0]) & LeadMask[length];
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80)
            return -1;
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr long Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < Smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    return cp;
}

// The picture reference of the page: folder and file, with the characters that would end
// the path part of a URL percent-encoded, then escaped for the attribute.
std::string reference(const std::string& folderName, std::string_view file) {
    std::string path;
    for (char c : folderName) {
        if (c == '%')
            path += "%25";
        else if (c == '#')
            path += "%23";
        else if (c == '?')
            path += "%3F";
        else
            path += c;
    }
    path += '/';
    path += file;
    return HtmlExport::escape(path);
}

} // namespace

const std::array<std::string_view, HtmlExport::PictureCount>& HtmlExport::pictureFiles() {
    static const std::array<std::string_view, PictureCount> files = {
        "Skizze.jpg",     "SPL.jpg",        "Zel.jpg",     "Ausl.jpg",  "Pmax.jpg",
        "SPLmax.jpg",     "Phia.jpg",       "Znorm.jpg",   "Param.jpg", "ZelPhase.jpg",
        "GroupDelay.jpg", "TreiberTab.jpg", "HornTab.jpg", "FWTab.jpg", "AchsenTab.jpg"};
    return files;
}

std::string HtmlExport::exportFolder(const std::string& exportFile) {
    const std::size_t slash = exportFile.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Five characters, not bytes: the name is UTF-8, and a cut inside a character would
    // give a folder whose name the page cannot refer to.
    std::size_t end = exportFile.size();
    for (int removed = 0; removed < 5 && end > nameStart; ++removed) {
        --end;
        while (end > nameStart && (static_cast<unsigned char>(exportFile[end]) & 0xC0) == 0x80)
            --end;
    }
    return exportFile.substr(0, end) + "-Files";
}

std::string HtmlExport::lastComponent(const std::string& folder) {
    const std::size_t slash = folder.find_last_of('/');
    return slash == std::string::npos ? folder : folder.substr(slash + 1);
}

std::string HtmlExport::escape(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char c = utf8[i];
        switch (c) {
        case '&':
            out += "&amp;";
            ++i;
            continue;
        case '<':
            out += "&lt;";
            ++i;
            continue;
        case '>':
            out += "&gt;";
            ++i;
            continue;
        case '"':
            out += "&quot;";
            ++i;
            continue;
        default:
            break;
        }
        const std::size_t length = sequenceLength(static_cast<unsigned char>(c));
        const long cp = length == 0 || i + length > utf8.size()
                            ? -1
                            : codePoint(utf8.substr(i, length), length);
        if (cp < 0) {
            // A byte that is no UTF-8 is taken as a Windows-1252 byte already, as the other
            // files of the program do.
            out += engine::Utf8ToWindows1252(utf8.substr(i, 1));
            ++i;
            continue;
        }
        const std::string byte = engine::Utf8ToWindows1252(utf8.substr(i, length));
        if (byte == "?" && cp != '?')
            out += "&#" + std::to_string(cp) + ";";
        else
            out += byte;
        i += length;
    }
    return out;
}

namespace {

// The page as it is written: lines ended by CR LF, pictures referred to in `folderName`.
class PageText {
public:
    explicit PageText(const std::string& folderName) : m_folderName(folderName) {}

    void line(std::string_view text) {
        m_text += text;
        m_text += CrLf;
    }
    // Text without a line end: the next piece continues the line.
    void piece(std::string_view text) { m_text += text; }
    void image(std::string_view before, std::string_view alt, std::string_view file,
               std::string_view after) {
        m_text += before;
        m_text += "<img alt=\"";
        m_text += alt;
        m_text += "\" src=\"";
        m_text += reference(m_folderName, file);
        m_text += "\">";
        m_text += after;
        m_text += CrLf;
    }
    void tableStart() {
        m_text += "<table style=\"text-align: center; font-family: MS Sans Serif; "
                  "margin-left: auto; margin-right: auto;";
        // The next piece begins with the quote that closes the style attribute.
        line("\"border=\"0\" cellpadding=\"2\" cellspacing=\"2\">");
        line("<tbody>");
        line("<tr>");
    }
    void cell(const std::string& text) { line("<td>" + HtmlExport::escape(text) + "</td>"); }
    // A heading line and the picture of an input page below it.
    void inputPicture(const std::string& heading, std::string_view alt, std::string_view file) {
        line(HtmlExport::escape(heading) + "<br>");
        image("", alt, file, "<br><br>");
    }
    const std::string& text() const { return m_text; }

private:
    const std::string& m_folderName;
    std::string m_text;
};

// The document head, the title lines and the sketch.
void writeHeadAndSketch(PageText& p, const HtmlExport::Texts& t) {
    const auto escape = HtmlExport::escape;
    p.line("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    p.line("<html>");
    p.line("<head>");
    p.line("<meta content=\"text/html; charset=ISO-8859-1\" http-equiv=\"content-type\">");
    p.line("<style>");
    p.line("@media print {.np { min-height: 1px; page-break-before: always; }}");
    p.line("</style>");
    p.line("<title>" + escape(t.info) + "</title>");
    p.line("</head>");
    p.line("<body>");
    p.line("<div style=\"text-align: right; font-family: MS Sans Serif;\">");
    p.line(escape(t.dateTime) + "<br></div>");
    p.line("<div style=\"text-align: center; font-family: MS Sans Serif;\">");
    p.line("<big><big>Velmora Project " + escape(t.info) + "<br>");
    p.line("</big></big>" + escape(t.projectFileName) + "<br><br>");
    p.piece("<big><span style=\"font-weight: bold;\">");
    p.line(escape(t.sketch) + "<br></span></big>");
    p.image("", "Skizze.jpg", "Skizze.jpg", "<br><br></div>");
}

// Two windows side by side: their captions over their pictures.
struct WindowPair {
    const std::string &first, &second;
    std::string_view firstFile, secondFile;
};

// A table of window pairs, a blank row between two pairs.
void writePairTable(PageText& p, std::span<const WindowPair> pairs) {
    p.tableStart();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        p.cell(pairs[i].first);
        p.cell(pairs[i].second);
        p.line("</tr><tr>");
        p.image("<td>", pairs[i].firstFile, pairs[i].firstFile, "</td>");
        p.image("<td>", pairs[i].secondFile, pairs[i].secondFile, "</td>");
        p.line(i + 1 < pairs.size() ? "</tr><tr><td></td><td></td></tr><tr>"
                                    : "</tr></tbody></table>");
    }
}

// The six response windows two by two, then a new printed page with the normalised
// impedance and the parameter window, then the impedance's phase and the group delay.
void writeWindowTables(PageText& p, const HtmlExport::Texts& t) {
    const WindowPair classic[] = {{t.spl, t.zel, "SPL.jpg", "Zel.jpg"},
                                  {t.ausl, t.pmax, "Ausl.jpg", "Pmax.jpg"},
                                  {t.splmax, t.phia, "SPLmax.jpg", "Phia.jpg"}};
    writePairTable(p, classic);
    p.line("<div class=\"np\"></div>");

    p.tableStart();
    p.line("</tr><tr><td></td><td></td></tr><tr>");
    p.cell(t.znorm);
    p.cell(t.param);
    p.line("</tr><tr>");
    p.image("<td style=\"text-align: center; width: 50%;\">", "Znorm.jpg", "Znorm.jpg", "</td>");
    p.image("<td style=\"text-align: center; width: 50%;\">", "Param.jpg", "Param.jpg", "</td>");
    p.line("</tr><tr><td></td><td></td>");
    p.line("</tr></tbody></table>");

    const WindowPair added[] = {{t.zelPhase, t.groupDelay, "ZelPhase.jpg", "GroupDelay.jpg"}};
    writePairTable(p, added);
}

// The four input pages under their headings, the last two on a new printed page, and the
// end of the document.
void writeInputPages(PageText& p, const HtmlExport::Texts& t) {
    p.line("<div style=\"text-align: center; font-family: MS Sans Serif;\">");
    p.line("<br><br>");
    p.line("<big><span style=\"font-weight: bold; text-align: center; font-family: MS Sans "
           "Serif;\">");
    p.line(HtmlExport::escape(t.inputHint) + "<br><br>");
    p.line("</span></big>");
    p.inputPicture(t.driverHint, "TreiberTab", "TreiberTab.jpg");
    p.inputPicture(t.hornCaption, "HornTab", "HornTab.jpg");
    p.line("<div style=\"text-align: center; font-family: MS Sans Serif;\" class=\"np\">");
    p.line("<br><br>");
    p.inputPicture(t.crossoverHint, "FWTab", "FWTab.jpg");
    p.inputPicture(t.axesHint, "AchsenTab", "AchsenTab.jpg");
    p.line("<br></div></body></html>");
}

} // namespace

std::string HtmlExport::page(const Texts& t, const std::string& folderName) {
    PageText p(folderName);
    writeHeadAndSketch(p, t);
    writeWindowTables(p, t);
    writeInputPages(p, t);
    return p.text();
}

std::string HtmlExport::write(const std::string& path, const Texts& texts,
                              const std::string& folderName) {
    const std::string bytes = page(texts, folderName);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return "Could not create the export file " + path;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        return "Could not write the export file " + path;
    return {};
}

} // namespace files
