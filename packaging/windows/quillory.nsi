; The Quillory installer: a per-user install (no administrator) into a folder the user, and so
; the updater, can write; a start-menu entry; an uninstaller that removes what was installed and
; keeps the user's files (settings, URL files, upload files).
; scripts/windows/package passes VERSION, DIST (the deployed folder), OUTFILE and FILES (an
; include file of the installed files, written from DIST).
Unicode true
; A 64-bit installer for a 64-bit program: it also runs where only 64-bit programs can (wine64).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

Name "Quillory ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quillory"
InstallDirRegKey HKCU "Software\Quillory" "InstallDir"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillory"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Quillory"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\Quillory.lnk" "$INSTDIR\Quillory.exe"
    WriteRegStr HKCU "Software\Quillory" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quillory"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Quillory.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    !insertmacro UninstallFiles
    ; What the program itself fetches into its folder: the updater, the new program it leaves
    ; behind, the skin.
    Delete "$INSTDIR\bak.exe"
    Delete "$INSTDIR\skin.jss"
    Delete "$INSTDIR\uninstall.exe"
    Delete "$SMPROGRAMS\Quillory.lnk"
    ; Only folders left empty go: the user's files keep theirs.
    RMDir "$INSTDIR\platforms"
    RMDir "$INSTDIR\imageformats"
    RMDir "$INSTDIR\styles"
    RMDir "$INSTDIR\translations"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Quillory"
SectionEnd
