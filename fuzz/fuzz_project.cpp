// The project reader. Members it names are read, never written; without a
// main window the target frees them itself.
#include "fuzzsupport.h"
#include "project/project.h"
#include "scriptedprompt.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzSupport::file("input.prj");
    FuzzSupport::writeInput(path, data, size);
    {
        ScriptedPrompt prompt;
        Project project(nullptr, QString());
        project.SetName(path, false);
        project.Load();
        // Without a main window nothing owns the members.
        qDeleteAll(project.GetMembers());
        project.GetMembers().clear();
    }
    FuzzSupport::finishInput();
    return 0;
}
