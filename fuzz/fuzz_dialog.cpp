// The dialog reader: read, save, read what was saved and save again; the two
// saves must be the same bytes.
#include "documents/dialog.h"
#include "fuzzsupport.h"
#include "scriptedprompt.h"

#include <cstdio>

namespace {

QByteArray openAndSave(const QString& path)
{
    // Stays false when Load fails, and Save is then not tried. The caller gets an empty array in
    // that case and drops the input.
    bool saved = false;
    {
        ScriptedPrompt prompt;
        Dialog dialog(nullptr, QString());
        dialog.SetName(path, false);
        // Save writes over the file that was just read, so readFile below returns the saved bytes
        // and not the input.
        saved = dialog.Load() && dialog.Save();
    }
    // The dialog is gone by the end of the block above, so deletions it left for later are handled
    // here and do not run into the next input.
    FuzzSupport::finishInput();
    return saved ? FuzzSupport::readFile(path) : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString first = FuzzSupport::file("first.dlg");
    FuzzSupport::writeInput(first, data, size);
    const QByteArray saved = openAndSave(first);
    if (saved.isEmpty())
        return 0;
    const QString second = FuzzSupport::file("second.dlg");
    FuzzSupport::writeInput(second, reinterpret_cast<const uint8_t*>(saved.constData()),
                            size_t(saved.size()));
    // A second read or save that fails gives an empty array, which differs from the non-empty
    // first save and so also aborts.
    const QByteArray again = openAndSave(second);
    if (again != saved) {
        std::fprintf(stderr,
                     "A saved dialog file did not save to the same bytes again\n--- first save\n%s\n--- "
                     "second save\n%s\n",
                     saved.constData(), again.constData());
        std::abort();
    }
    return 0;
}
