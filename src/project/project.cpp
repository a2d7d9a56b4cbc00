#include "project/project.h"

#include "documents/dialog.h"
#include "documents/dlgparser.h"
#include "documents/propertyforms.h"
#include "pixmap/pixmap.h"
#include "project/makeedit.h"
#include "project/projectdialog.h"
#include "project/tmakedialog.h"
#include "shell/objectlist.h"
#include "shell/objectlistitem.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "shell/safefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Why a name would reach tmake or make as something else than itself. The
// tmake project file and the Makefile cannot quote, and a recipe hands names
// on to the shell: only letters, digits and "_ . + - /" stand for themselves
// in all three, and a leading "-" is an option. Empty when the name is fine.
QString TmakeNameProblem(const QString& name)
{
    if (name.contains(QLatin1String("$$")))
        return QStringLiteral("it holds \"$$\"");
    if (name.startsWith(QLatin1Char('-')))
        return QStringLiteral("it starts with \"-\"");
    for (const char32_t c : name.toUcs4()) {
        if (QChar::isLetterOrNumber(c) || c == U'_' || c == U'.' || c == U'+' || c == U'-' || c == U'/')
            continue;
        if (QChar::isSpace(c))
            return QStringLiteral("it holds a blank");
        if (QChar::category(c) == QChar::Other_Control)
            return QStringLiteral("it holds a control character");
        return QStringLiteral("it holds \"") + QString::fromUcs4(&c, 1) + QStringLiteral("\"");
    }
    return QString();
}

// Why tmake could not read the file: qmake waits for ever on a FIFO. Empty
// when it is a regular file or not there (an unnamed bitmap's empty name).
QString TmakeFileProblem(const QString& name)
{
    return name.isEmpty() ? QString() : SafeFile::Refusal(name, true);
}

// Whether the reader gets past opening the file, so that a refused header
// check is the header's own fault.
bool OpensForReading(const QString& name)
{
    QFile file(name);
    QString error;
    return SafeFile::OpenForReading(file, &error) && file.size() <= DlgParser::MaxDocumentSize;
}

QString tmakeDirectory;

} // namespace

Project::Project(ProjectWnd* mainWindow, const QString& name) : DlgObject(mainWindow, name)
{
    // Batch mode lists nothing, so nothing opens the menu.
    if (ProjectWnd::IsBatchMode())
        return;
    menuOutside = new QMenu();
    menuOutside->addAction(QStringLiteral("Rename Project"), this, &Project::Rename);
    menuOutside->addSeparator();
    menuOutside->addAction(QStringLiteral("Save Project"), this, &Project::Save);
    menuOutside->addAction(QStringLiteral("Save Project As..."), this, &Project::SaveAs);
    menuOutside->addAction(QStringLiteral("Close Project"), this, &Project::Hide);
    menuOutside->addSeparator();
    menuOutside->addAction(QStringLiteral("Add Object..."), this, &Project::AddObject);
    menuOutside->addAction(QStringLiteral("Generate Objects"), this, [this] { Generate(false); });
}

Project::~Project() = default;

bool Project::Load()
{
    if (fileName.isEmpty())
        return true;
    parser = new DlgParser(fileName);
    if (!parser->IsOk()) {
        delete parser;
        parser = nullptr;
        return false;
    }
    connect(parser, &DlgParser::ProjectKeyValue, this, &Project::RestoreProject);
    if (parser->Parse())
        NoteReadWhole();
    else
        NoteReadInPart(QStringLiteral("the lines from line %1 on").arg(parser->LineNumber()));
    encoding = parser->Encoding();
    delete parser;
    parser = nullptr;
    for (DlgObject* member : std::as_const(members)) {
        // Every member comes to the front; a document open already keeps
        // what it shows.
        if (!ProjectWnd::IsBatchMode())
            member->Show();
        // A file that is no document was reported when its line was read.
        const bool loaded = openBefore.contains(member) || (!notDocuments.contains(member) && member->Load());
        // A missing file is no loss: saving creates it.
        if ((!loaded || !member->LoadedCompletely()) && QFileInfo::exists(member->GetName()))
            KeepUnreadFile(member);
    }
    openBefore.clear();
    notDocuments.clear();
    return true;
}

bool Project::LoadedCompletely() const
{
    if (!UnreadPart().isEmpty())
        return false;
    for (const KeptLine& line : keptLines)
        if (!line.failure.isEmpty())
            return false;
    return true;
}

void Project::KeepLine(const QString& key, const QString& value, const QString& failure)
{
    keptLines.append({int(members.size() + keptLines.size()), key, value, failure});
}

bool Project::Save()
{
    // A value ends at the first "}", so such a name would not read back.
    QString unstorable;
    if (!IsStorableValue(projectName))
        unstorable = QStringLiteral("The project name");
    for (DlgObject* member : std::as_const(members))
        if (unstorable.isEmpty() && !IsStorableValue(member->GetName()))
            unstorable = QStringLiteral("The member file name ") + member->GetName();
    if (!unstorable.isEmpty()) {
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         unstorable +
                             QStringLiteral(" must not contain the character \"}\": the project file could "
                                            "not read it back. ") +
                             fileName + QStringLiteral(" was not saved."),
                         fileName);
        return false;
    }
    if (!MayReplaceUnreadFile(QStringLiteral("project"),
                              QStringLiteral("the project and the members it lists now")))
        return false;

    QString text =
        QStringLiteral("Wendlet:v1.2:Project:\nProject {\nName {") + projectName + QStringLiteral("}\n");
    // The lines kept as they were read go back where they stood.
    int written = 0;
    qsizetype kept = 0;
    const auto writeKept = [&](bool all) {
        for (; kept < keptLines.size() && (all || keptLines.at(kept).position <= written); ++kept, ++written)
            text += keptLines.at(kept).key + QStringLiteral(" {") + keptLines.at(kept).value +
                    QStringLiteral("}\n");
    };
    for (DlgObject* member : std::as_const(members)) {
        writeKept(false);
        // A member that was open already keeps the name its line gave it.
        QString name = member->GetName();
        const QString lineName = lineNames.value(member);
        if (!lineName.isEmpty() && SameFile(lineName, name))
            name = lineName;
        text += member->TypeName() + QStringLiteral(" {") + name + QStringLiteral("}\n");
        ++written;
    }
    writeKept(true);
    text += QStringLiteral("}\n");
    // Names are written in the encoding the file was read in, while they fit it.
    const FileEncoding::Kind fileEncoding = FileEncoding::ForWriting(encoding, text);
    QString error;
    if (!SafeFile::Write(fileName, FileEncoding::Encode(text, fileEncoding), &error)) {
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Couldn't write ") + fileName + QStringLiteral(": ") + error,
                         fileName);
        return false;
    }
    encoding = fileEncoding;
    NoteReadWhole();
    // A member whose file could not be read keeps that file; the others
    // report their own failures, and the project names them all once more.
    // The project file itself was written, so the project counts as saved.
    QStringList notSaved;
    for (DlgObject* member : std::as_const(members)) {
        if (unreadMembers.contains(member))
            notSaved << member->GetName() +
                            QStringLiteral(" (it could not be read when the project was opened, so its "
                                           "file is kept; save it on its own to replace it)");
        else if (!member->Save())
            notSaved << member->GetName();
    }
    emit Saved(this);
    status = StatusSaved;
    if (!notSaved.isEmpty())
        Prompt::warning(nullptr, QStringLiteral("Warning"),
                        QStringLiteral("The project ") + fileName +
                            QStringLiteral(" was saved, but not these members:\n") +
                            notSaved.join(QLatin1Char('\n')),
                        fileName);
    return true;
}

void Project::GenerationMessage(const QString& text)
{
    Prompt::warning(nullptr, QStringLiteral("Makefile generation"), text, fileName);
}

// In batch mode nothing is asked and nothing waits: the target falls back to
// the project file's base name, the Makefile to "Makefile", the template to
// "app", and the Makefile editor is not shown.
bool Project::Generate(bool force)
{
    const bool batch = ProjectWnd::IsBatchMode();
    forceGenerate = force;
    if (projectName.isEmpty() && !batch)
        Rename();
    // Without a target there is no tmake project file to write: ".pro"
    // would be a hidden file with an empty TARGET line.
    QString target = TargetName(projectName);
    if (target.isEmpty() && batch)
        target = TargetName(fileName);

    // Names the tmake project file could not take stop the run before any
    // member writes its files; those the members settle while they generate
    // are checked again before the file is written.
    const QString proFile = target + QStringLiteral(".pro");
    if (!target.isEmpty() && !QFileInfo::exists(proFile)) {
        const QStringList problems = TmakeProblems(QStringList{target}, true);
        if (!problems.isEmpty()) {
            GenerationMessage(QStringLiteral("These names would not reach tmake as they are, so nothing was "
                                             "generated and ") +
                              proFile + QStringLiteral(" was not written:\n") +
                              problems.join(QLatin1Char('\n')));
            return false;
        }
    }
    GenerateMembers();

    // A tmake project file without a member's files would be kept by every
    // later run, and its Makefile would never build them.
    if (!UnreadPart().isEmpty()) {
        GenerationMessage(fileName + QStringLiteral(" was read only in part (") + UnreadPart() +
                          QStringLiteral(" were not read), so no tmake project file was written and tmake "
                                         "was not run."));
        return false;
    }
    if (membersFailed) {
        GenerationMessage(QStringLiteral("Not every member of the project was generated, so no tmake project "
                                         "file was written and tmake was not run:\n") +
                          failedMembers.join(QLatin1Char('\n')));
        return false;
    }

    if (target.isEmpty()) {
        GenerationMessage(QStringLiteral("The project has no name, so no tmake project file was written."));
        return !batch;
    }

    QString templateText = QStringLiteral("app");
    QString makefileText = makefileName;
    if (!batch) {
        TMakeDialog dialog(makefileName, nullptr, nullptr);
        if (Prompt::exec(&dialog) != QDialog::Accepted)
            return true; // the user stopped the tmake step
        templateText = dialog.templateEdit->text();
        makefileText = dialog.makefileEdit->text();
    }
    makefileName = makefileText.isEmpty() ? QStringLiteral("Makefile") : makefileText;
    return MakeMakefile(TemplateName(templateText), target);
}

QStringList Project::MemberFileNames()
{
    QStringList names;
    for (DlgObject* member : std::as_const(members)) {
        QStringList sources, headers;
        member->GetGeneratedFileNames(sources, headers);
        names << headers << sources;
    }
    return names;
}

QStringList Project::TmakeProblems(const QStringList& names, bool written)
{
    QStringList problems;
    auto add = [&](const QString& name, const QString& problem) {
        const QString line = name + QStringLiteral(": ") + problem;
        if (!problem.isEmpty() && !problems.contains(line))
            problems << line;
    };
    const QStringList files = MemberFileNames();
    if (written)
        for (const QString& name : files)
            add(name, TmakeNameProblem(name));
    for (const QString& name : names)
        add(name, TmakeNameProblem(name));
    for (const QString& name : files)
        add(name, TmakeFileProblem(name));
    return problems;
}

bool Project::MakeMakefile(const QString& templateName, const QString& target)
{
    // The tmake project file is written once. tmake is run again whenever the
    // Makefile is missing or older than that file, as make itself would: so
    // a run that was ended while tmake ran is redone by the next one.
    const QString proFile = target + QStringLiteral(".pro");
    const QFileInfo pro(proFile);
    const bool writePro = !pro.exists();
    if (!writePro) {
        const QFileInfo makefile(makefileName);
        if (makefile.exists() && makefile.fileTime(QFileDevice::FileModificationTime) >=
                                     pro.fileTime(QFileDevice::FileModificationTime))
            return true;
    }

    // tmake reads the generated files, which must be in place.
    if (!ProjectWnd::CommitGeneratedFiles())
        return false;
    QStringList problems = TmakeProblems(writePro ? QStringList{templateName, target, makefileName}
                                                  : QStringList{target, makefileName},
                                         writePro);
    for (const QString& name : {proFile, makefileName})
        if (const QString problem = SafeFile::Refusal(name, true); !problem.isEmpty())
            problems << name + QStringLiteral(": ") + problem;
    if (!problems.isEmpty()) {
        GenerationMessage(QStringLiteral("These names would not reach tmake as they are, so ") +
                          (writePro ? proFile + QStringLiteral(" was not written:\n")
                                    : QStringLiteral("tmake was not run:\n")) +
                          problems.join(QLatin1Char('\n')));
        return false;
    }

    if (writePro) {
        QString error;
        if (!SafeFile::Write(proFile, TmakeProjectText(templateName, headerFiles, sourceFiles, target),
                             &error)) {
            GenerationMessage(QStringLiteral("Couldn't open ") + proFile + QStringLiteral(" for writting: ") +
                              error);
            return false;
        }
    }
    if (!RunTmake(makefileName, proFile)) {
        // So that the next generation writes it anew and runs tmake again.
        if (writePro)
            QFile::remove(proFile);
        return false;
    }
    if (!ProjectWnd::IsBatchMode()) {
        MakeEdit editor(makefileName, nullptr, nullptr);
        Prompt::exec(&editor);
    }
    return true;
}

void Project::SetTmakeDirectory(const QString& directory)
{
    tmakeDirectory = directory;
}

QString Project::TmakeProgram()
{
    const QString directory =
        tmakeDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : tmakeDirectory;
    const QFileInfo beside(directory + QStringLiteral("/tmake"));
    if (beside.isFile() && beside.isExecutable())
        return beside.filePath();
    return QStandardPaths::findExecutable(QStringLiteral("tmake"));
}

bool Project::RunTmake(const QString& makefile, const QString& proFile)
{
    const QString program = TmakeProgram();
    if (program.isEmpty()) {
        GenerationMessage(QStringLiteral("tmake was found neither beside the program nor on the PATH, so "
                                         "no Makefile was written."));
        return false;
    }
    // No shell: the names reach tmake as they are. The program waits for it.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        // tmake and what it starts form a group of their own, so that the
        // whole of it can be ended at once and a signal to the program's
        // group reaches the program alone; tmake is told when the program
        // ends, however that happens, and then ends what it started (also
        // when the program was started with SIGTERM ignored).
        ::setpgid(0, 0);
        ::signal(SIGTERM, SIG_DFL);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
    });
    process.start(program, {QStringLiteral("-o"), makefile, proFile});
    if (!process.waitForStarted(-1)) {
        GenerationMessage(QStringLiteral("Couldn't start ") + program + QStringLiteral(": ") +
                          process.errorString());
        return false;
    }
    if (!process.waitForFinished(-1)) {
        // Never left running: tmake is asked to clean up first, then its
        // whole group is ended.
        const pid_t group = pid_t(process.processId());
        ::kill(group, SIGTERM);
        if (!process.waitForFinished(5000))
            ::kill(-group, SIGKILL);
        process.waitForFinished(-1);
    }
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString how = process.exitStatus() != QProcess::NormalExit
                                ? QStringLiteral("crashed")
                                : QStringLiteral("failed with status ") + QString::number(process.exitCode());
        GenerationMessage(QStringLiteral("tmake ") + how + QStringLiteral(" on ") + proFile +
                          QStringLiteral(", no Makefile was written.") +
                          (output.isEmpty() ? QString() : QStringLiteral("\n") + output));
        return false;
    }
    // Exit status 0 is no proof: what tmake leaves must be a Makefile.
    const QFileInfo written(makefile);
    if (!written.isFile() || written.size() == 0) {
        GenerationMessage(QStringLiteral("tmake ended without writing the Makefile ") + makefile +
                          QStringLiteral("."));
        return false;
    }
    return true;
}

QString Project::TargetName(const QString& name)
{
    QString base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const int point = base.indexOf(QLatin1Char('.'));
    return point < 0 ? base : base.left(point);
}

QString Project::TemplateName(const QString& text)
{
    QString base = text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
    const int point = base.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? base : base.left(point);
}

QByteArray Project::TmakeProjectText(const QString& templateName, const QStringList& headers,
                                     const QStringList& sources, const QString& target)
{
    auto list = [](const char* keyword, const QStringList& names) {
        QByteArray text = keyword;
        for (int i = 0; i < names.size(); ++i) {
            if (i > 0)
                text += "\\\n\t   ";
            text += names.at(i).toUtf8();
        }
        return text;
    };
    QByteArray text = "TEMPLATE\t= " + templateName.toUtf8() + '\n';
    if (!headers.isEmpty())
        text += list("HEADERS \t= ", headers);
    if (!sources.isEmpty())
        text += list("\nSOURCES \t= ", sources);
    text += "\nTARGET \t= " + target.toUtf8() + '\n';
    return text;
}

void Project::GenerateMembers()
{
    sourceFiles.clear();
    headerFiles.clear();
    failedMembers.clear();
    for (const KeptLine& line : std::as_const(keptLines))
        if (!line.failure.isEmpty())
            failedMembers << line.value + QStringLiteral(": ") + line.failure;
    auto split = [](const QString& text, QStringList& list) {
        const QString simple = text.simplified();
        const int blank = simple.indexOf(QLatin1Char(' '));
        if (blank < 0) {
            list.append(simple);
        } else {
            list.append(simple.left(blank));
            list.append(simple.mid(blank + 1));
        }
    };
    for (DlgObject* member : std::as_const(members)) {
        // A document that Generate All has generated already is not generated again.
        const bool generated =
            owner ? owner->GenerateOnce(member, forceGenerate) : member->Generate(forceGenerate);
        if (!generated)
            failedMembers << member->GetName();
        QString sources, headers, mocHeaders;
        member->GetGeneratedFiles(sources, headers, mocHeaders);
        split(sources, sourceFiles);
        split(headers, headerFiles);
    }
    membersFailed = !failedMembers.isEmpty();
}

void Project::Hide()
{
    for (DlgObject* member : std::as_const(members))
        member->Hide();
}

void Project::Show() {}

void Project::Raise() {}

bool Project::EnterProject(const Project* project)
{
    return DlgObject::EnterProject(project);
}

bool Project::LeaveProject(const Project* project)
{
    return DlgObject::LeaveProject(project);
}

void Project::CPAvailable(bool) {}

void Project::AddToProject(DlgObject* member)
{
    members.append(member);
    status = StatusChanged;
    emit Changed(this);
}

void Project::RemoveFromProject(DlgObject* member)
{
    members.removeOne(member);
    unreadMembers.removeOne(member);
    lineNames.remove(member);
    member->Hide();
    status = StatusChanged;
    emit Changed(this);
}

void Project::Rename()
{
    ProjectDialog dialog(nullptr, nullptr);
    dialog.SetName(projectName);
    if (Prompt::exec(&dialog) != QDialog::Accepted || dialog.GetName() == projectName)
        return;
    // The name is saved in the project file, so a new one is a change.
    projectName = dialog.GetName();
    status = StatusChanged;
    emit Changed(this);
}

void Project::RestoreProject(QString& key, QString& value)
{
    if (key == QLatin1String("Name")) {
        projectName = value;
        return;
    }
    if (key != QLatin1String("Dialog") && key != QLatin1String("Pixmap"))
        return;
    // A file of another kind is never read, nor saved over, as this kind.
    // Its line stays in the project as the user wrote it.
    QString kind = DlgParser::HeaderType(value);
    DlgObject* open = owner ? owner->FindOpenObject(value) : nullptr;
    if (kind.isEmpty() && open)
        kind = open->TypeName();
    if (!kind.isEmpty() && kind != key) {
        // A misspelt type word names no kind of document.
        const bool known = kind == QLatin1String("Dialog") || kind == QLatin1String("Project") ||
                           kind == QLatin1String("Pixmap");
        KeepLine(key, value,
                 known ? QStringLiteral("it is a ") + ShownType(kind) + QStringLiteral(" file, not a ") + key
                       : QStringLiteral("its header line names an unknown document type \"") +
                             ShownType(kind) + QStringLiteral("\""));
        const QString what = known ? value + QStringLiteral(" is a ") + ShownType(kind) +
                                         QStringLiteral(" file, but the project lists it as a ") + key
                                   : value + QStringLiteral(" names an unknown document type \"") +
                                         ShownType(kind) + QStringLiteral("\" in its header line");
        Prompt::warning(nullptr, QStringLiteral("Warning"),
                        what + QStringLiteral(": it is not opened, and the project keeps its line as it is."),
                        fileName);
        return;
    }
    if (open && open->InProject(this)) {
        KeepLine(key, value);
        Prompt::warning(nullptr, QStringLiteral("Warning"),
                        value + QStringLiteral(" is listed more than once in the project: it is opened once, "
                                               "and the project keeps its other lines as they are."),
                        fileName);
        return;
    }
    if (open) {
        // The document open already becomes the member: a second one on its
        // file would save over its changes.
        ObjectList* list = owner->GetObjectList();
        if (list && !open->InProject())
            list->RemoveObject(open);
        open->EnterProject(this);
        members.append(open);
        openBefore.append(open);
        lineNames.insert(open, value);
        ConnectMember(open);
        return;
    }
    // A file that opens but has no header at all is no document (an image
    // named instead of its bitmap document): reading it would only say
    // "Unknown header", and saving the empty member would replace it.
    const bool noDocument = kind.isEmpty() && OpensForReading(value);
    DlgObject* member = nullptr;
    if (key == QLatin1String("Dialog"))
        member = new Dialog(owner, QString());
    else
        member = new Pixmap(owner, QString());
    if (noDocument) {
        notDocuments.append(member);
        Prompt::warning(nullptr, QStringLiteral("Warning"),
                        value + QStringLiteral(" is no ") + key +
                            QStringLiteral(" document (its first line is not the header \"Wendlet:v1.2:") +
                            key +
                            QStringLiteral(":\"): the project keeps it as a member without reading it, and "
                                           "saving the project leaves the file as it is."),
                        fileName);
    }
    // Without a main window to own them, the members read die with the project.
    if (!owner)
        member->setParent(this);
    member->SetName(value, true);
    member->EnterProject(this);
    members.append(member);
    if (owner)
        ConnectMember(member);
}

void Project::ObjClosed(DlgObject* member)
{
    if (!owner || !owner->GetObjectList())
        return;
    if (ObjectListItem* item = owner->GetObjectList()->FindObjectItem(member, this))
        item->closedMark = true;
}

void Project::AddObject()
{
    const QString file = Prompt::getOpenFileName(nullptr, QString(), QString(), QString());
    if (file.isEmpty())
        return;
    // A second entry would list the member's files twice in the tmake
    // project file, and the Makefile would build and link them twice.
    for (const DlgObject* member : std::as_const(members)) {
        if (SameFile(member->GetName(), file)) {
            Prompt::warning(nullptr, QStringLiteral("Warning"),
                            member->GetName() + QStringLiteral(" is already a member of this project."),
                            file);
            return;
        }
    }
    // The reader's message for a file without a header would not name it.
    if (DlgParser::HeaderType(file).isEmpty() && OpensForReading(file)) {
        Prompt::warning(nullptr, QStringLiteral("Warning"),
                        file + QStringLiteral(" is no document (its first line is not a header such as "
                                              "\"Wendlet:v1.2:Dialog:\"), so it was not added."),
                        file);
        return;
    }
    // A project never becomes a member: no menu or file line exists for one.
    DlgParser* check = new DlgParser(file);
    const bool ok = check->IsOk();
    const bool isProject = check->Type() == QLatin1String("Project");
    delete check;
    if (!ok)
        return;
    if (isProject) {
        Prompt::warning(nullptr, QStringLiteral("Warning"),
                        QStringLiteral("A project cannot be added to a project: ") + file, file);
        return;
    }
    DlgObject* document = owner->OpenObject(file, this);
    if (!document)
        return;
    if (!document->LoadedCompletely())
        KeepUnreadFile(document);
    AddToProject(document);
}

void Project::KeepUnreadFile(DlgObject* member)
{
    unreadMembers.append(member);
    // Once the user saves the member itself, its file holds what it shows.
    connect(member, &DlgObject::Saved, this, [this](DlgObject* saved) { unreadMembers.removeAll(saved); });
}

void Project::ConnectMember(DlgObject* member)
{
    // Batch mode lists nothing.
    ObjectList* list = owner->GetObjectList();
    if (!list)
        return;
    // A member that was open already has the main window's connections.
    connect(member, &DlgObject::Changed, list, &ObjectList::Update, Qt::UniqueConnection);
    connect(member, &DlgObject::Saved, list, &ObjectList::Saved, Qt::UniqueConnection);
    connect(member, &DlgObject::Closed, this, &Project::ObjClosed, Qt::UniqueConnection);
    connect(member, &DlgObject::CPDataSet, owner, &ProjectWnd::NewCPBuffer, Qt::UniqueConnection);
    connect(owner, &ProjectWnd::CPBufferAvailable, member, &DlgObject::CPAvailable, Qt::UniqueConnection);
}
