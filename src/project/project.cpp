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

QString tmakeDirectory;

} // namespace

Project::Project(ProjectWnd* mainWindow, const QString& name) : DlgObject(mainWindow, name)
{
    // Batch mode lists nothing, so nothing opens the menu.
    if (IsBatch())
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
    parser->Parse();
    encoding = parser->Encoding();
    delete parser;
    parser = nullptr;
    for (DlgObject* member : std::as_const(members)) {
        // A document open already keeps what it shows, and its window.
        bool loaded = true;
        if (!openBefore.contains(member)) {
            if (!owner || !owner->IsBatchMode())
                member->Show();
            loaded = member->Load();
        }
        // A missing file is no loss: saving creates it.
        if ((!loaded || !member->LoadedCompletely()) && QFileInfo::exists(member->GetName()))
            KeepUnreadFile(member);
    }
    openBefore.clear();
    return true;
}

bool Project::LoadedCompletely() const
{
    for (const KeptLine& line : keptLines)
        if (line.failed)
            return false;
    return true;
}

void Project::KeepLine(const QString& key, const QString& value, bool failed)
{
    keptLines.append({int(members.size() + keptLines.size()), key, value, failed});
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

bool Project::IsBatch() const
{
    return (owner && owner->IsBatchMode()) || Prompt::isBatchMode();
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
    const bool batch = IsBatch();
    forceGenerate = force;
    if (projectName.isEmpty() && !batch)
        Rename();
    GenerateMembers();

    // A tmake project file without a member's files would be kept by every
    // later run, and its Makefile would never build them.
    if (membersFailed) {
        GenerationMessage(QStringLiteral("Not every member of the project was generated, so no tmake project "
                                         "file was written and tmake was not run:\n") +
                          failedMembers.join(QLatin1Char('\n')));
        return false;
    }

    // Without a target there is no tmake project file to write: ".pro"
    // would be a hidden file with an empty TARGET line.
    QString target = TargetName(projectName);
    if (target.isEmpty() && batch)
        target = TargetName(fileName);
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

bool Project::MakeMakefile(const QString& templateName, const QString& target)
{
    const QString proFile = target + QStringLiteral(".pro");
    if (QFileInfo::exists(proFile))
        return true;

    QStringList problems;
    auto check = [&](const QString& name) {
        const QString problem = TmakeNameProblem(name);
        if (!problem.isEmpty() && !problems.contains(name + QStringLiteral(": ") + problem))
            problems << name + QStringLiteral(": ") + problem;
    };
    for (const QString& name : std::as_const(headerFiles))
        check(name);
    for (const QString& name : std::as_const(sourceFiles))
        check(name);
    check(templateName);
    check(target);
    check(makefileName);
    if (!problems.isEmpty()) {
        GenerationMessage(QStringLiteral("These names would not reach tmake as they are, so ") + proFile +
                          QStringLiteral(" was not written:\n") + problems.join(QLatin1Char('\n')));
        return false;
    }

    QString error;
    if (!SafeFile::Write(proFile, TmakeProjectText(templateName, headerFiles, sourceFiles, target), &error)) {
        Prompt::warning(nullptr, QStringLiteral("Makefile generation"),
                        QStringLiteral("Couldn't open ") + proFile + QStringLiteral(" for writting"),
                        fileName);
        return false;
    }
    // tmake reads the generated files, which must be in place.
    if (!ProjectWnd::CommitGeneratedFiles()) {
        QFile::remove(proFile);
        return false;
    }
    if (!RunTmake(makefileName, proFile)) {
        // So that the next generation writes it and runs tmake again.
        QFile::remove(proFile);
        return false;
    }
    if (!IsBatch()) {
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
    process.start(program, {QStringLiteral("-o"), makefile, proFile});
    if (!process.waitForStarted(-1)) {
        GenerationMessage(QStringLiteral("Couldn't start ") + program + QStringLiteral(": ") +
                          process.errorString());
        return false;
    }
    process.waitForFinished(-1);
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
        if (line.failed)
            failedMembers << line.value;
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
        KeepLine(key, value, true);
        // A misspelt type word names no kind of document.
        const bool known = kind == QLatin1String("Dialog") || kind == QLatin1String("Project") ||
                           kind == QLatin1String("Pixmap");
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
        KeepLine(key, value, false);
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
    DlgObject* member = nullptr;
    if (key == QLatin1String("Dialog"))
        member = new Dialog(owner, QString());
    else
        member = new Pixmap(owner, QString());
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
