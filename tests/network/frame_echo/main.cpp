// Reads one frame from standard input, decodes it into typed records and writes them out as a frame again.
// With it another implementation of the wire format can check ours.
#include "network/framework/serialize.h"

#include <iostream>
#include <iterator>

int main() {
    using namespace Vyperon;
    try {
        const Bytes input(std::istreambuf_iterator<char>(std::cin), {});
        auto packet = Orvel::Serialize::FromFrame(input);
        if (!packet)
            throw Orvel::SerializationError("The frame holds no packet.");
        const Bytes output = Orvel::Serialize::ToFrame(std::move(*packet));
        std::cout.write(reinterpret_cast<const char*>(output.data()), std::ssize(output));
        return std::cout.flush() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "frame_echo: " << error.what() << '\n';
        return 1;
    }
}
