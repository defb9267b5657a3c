#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace picture_test {

// A scratch folder for files a test makes.
class Files {
public:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    // Saves image through Qt's writer (format from the name).
    QString save(const QString& name, const QImage& image, int quality = 95) const;

private:
    QTemporaryDir dir_;
};

// Runs a program (ImageMagick's convert, cjpeg) and fails the test when it does not succeed.
void run(const QString& program, const QStringList& arguments);

// An image of four solid quadrants: top-left red, top-right blue, bottom-left green, bottom-right yellow.
QImage quadrants(int width, int height);

// True when the colours are within tolerance on every channel (lossy formats).
bool near(QColor actual, QColor expected, int tolerance = 24);

// Colour of image pixel (x, y) as text for failure messages.
std::string describe(QColor colour);

} // namespace picture_test

#define EXPECT_COLOR_NEAR(actual, expected)                                                                  \
    EXPECT_TRUE(picture_test::near((actual), (expected)))                                                    \
        << "got " << picture_test::describe(actual) << ", want " << picture_test::describe(expected)
