#pragma once
// libjxl, loaded the first time a JPEG XL picture is decoded rather than with the program:
// with the libraries it brings (Highway, which times the clock as it loads, and Brotli) it
// costs a start of the game a tenth of its time, and most games never see such a picture.
// Its thread runner, a small library of its own, is loaded with it.
#include <jxl/decode.h>
#include <jxl/thread_parallel_runner.h>

namespace platform::picture {

// The decoder's functions the game calls, each named as in <jxl/decode.h>, and the thread
// runner's, as in <jxl/thread_parallel_runner.h>.
struct JxlLibrary {
    decltype(&::JxlDecoderCreate) JxlDecoderCreate;
    decltype(&::JxlDecoderDestroy) JxlDecoderDestroy;
    decltype(&::JxlDecoderSetParallelRunner) JxlDecoderSetParallelRunner;
    decltype(&::JxlDecoderSubscribeEvents) JxlDecoderSubscribeEvents;
    decltype(&::JxlDecoderSetInput) JxlDecoderSetInput;
    decltype(&::JxlDecoderCloseInput) JxlDecoderCloseInput;
    decltype(&::JxlDecoderProcessInput) JxlDecoderProcessInput;
    decltype(&::JxlDecoderGetBasicInfo) JxlDecoderGetBasicInfo;
    decltype(&::JxlDecoderGetColorAsEncodedProfile) JxlDecoderGetColorAsEncodedProfile;
    decltype(&::JxlDecoderGetICCProfileSize) JxlDecoderGetICCProfileSize;
    decltype(&::JxlDecoderGetColorAsICCProfile) JxlDecoderGetColorAsICCProfile;
    decltype(&::JxlDecoderSetPreferredColorProfile) JxlDecoderSetPreferredColorProfile;
    decltype(&::JxlDecoderImageOutBufferSize) JxlDecoderImageOutBufferSize;
    decltype(&::JxlDecoderSetImageOutBuffer) JxlDecoderSetImageOutBuffer;
    decltype(&::JxlDecoderSetImageOutCallback) JxlDecoderSetImageOutCallback;
    decltype(&::JxlThreadParallelRunner) JxlThreadParallelRunner;
    decltype(&::JxlThreadParallelRunnerCreate) JxlThreadParallelRunnerCreate;
    decltype(&::JxlThreadParallelRunnerDefaultNumWorkerThreads) JxlThreadParallelRunnerDefaultNumWorkerThreads;
    decltype(&::JxlThreadParallelRunnerDestroy) JxlThreadParallelRunnerDestroy;
};

// The libraries, loaded on the first call from any thread; null when either cannot be loaded,
// and a JPEG XL picture then fails to load as a damaged one does.
const JxlLibrary* jxlLibrary();

} // namespace platform::picture
