// jrq-render: renders an audio file through a VST 2.4 plug-in. See CommandLine::usage().
#include "CommandLine.h"
#include "Renderer.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    using jrq::render::CommandLine;
    const auto command = CommandLine::parse({argv + 1, static_cast<size_t>(argc - 1)});
    if (command.action == CommandLine::Action::Help) {
        std::cout << CommandLine::usage();
        return 0;
    }
    if (command.action == CommandLine::Action::UsageError) {
        std::cerr << "jrq-render: " << command.error << "\n\n" << CommandLine::usage();
        return 2;
    }
    try {
        jrq::render::Renderer renderer(command.options);
        if (!renderer.run()) {
            std::cerr << "jrq-render: " << renderer.error() << "\n";
            return 1;
        }
        renderer.printSummary(std::cout);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "jrq-render: " << e.what() << "\n";
        return 1;
    }
}
