// Writes the shipped keyboards into a folder: for each, the layout file and
// the picture, both from the same description, so the two cannot disagree;
// and the help's finger map of the default keyboard into its Pomocník folder.
// Usage: generate_keyboards OUTPUT_DIR   (the repository's data/ to refresh it)
#include "finger_map.h"
#include "keyboard_description.h"
#include "keyboard_painter.h"
#include "layout_file_writer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string imageBytes(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw std::runtime_error("cannot encode the picture");
    return data.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generate_keyboards OUTPUT_DIR\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        const std::filesystem::path dir = argv[1];
        bool first = true;
        for (const KeyboardDescription& keyboard : shippedKeyboards()) {
            const std::string layout = layoutFileBytes(keyboard);
            const std::string picture = imageBytes(paintKeyboard(keyboard), "BMP");
            writeFile(dir / (keyboard.name + ".txt"), layout);
            writeFile(dir / (keyboard.name + ".bmp"), picture);
            // The user's own keyboard starts as a copy of the default one.
            if (first) {
                writeFile(dir / "Vlastn\u00e1.txt", layout);
                writeFile(dir / "Vlastn\u00e1.bmp", picture);
                const std::filesystem::path help = dir / "Pomocn\u00edk";
                std::filesystem::create_directories(help);
                writeFile(help / "prstoklad.png", imageBytes(paintFingerMap(keyboard), "PNG"));
                first = false;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "generate_keyboards: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
