; The Windows installer: installs the program for the current user only, without elevation (as
; the program's asInvoker manifest runs it), adds a Start menu entry and an uninstaller that
; Windows lists under Apps (with its size), and on its last page a box that starts the program.
; The windows_packages target (packaging/windows/Packages.cmake) runs makensis with:
;   VERSION      the program's version, such as 0.1, and FILEVERSION the same in four parts (0.1.0.0)
;   PUBLISHER    the publisher, and COPYRIGHT the copyright line of the version resources
;   FILES        an include file that installs each file of the package (File lines, written
;                from the folder the portable zip is made of)
;   REMOVE       an include file that deletes the same files again (Delete and RMDir lines)
;   ICON         the program icon (.ico)
;   LICENSE      the program's licence (LICENSE.txt of the package), shown on a page of its own
;   OUTFILE      the installer to write
; A 64-bit installer for the 64-bit program (it also runs where no 32-bit Windows layer is).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
; Sharp text at every display scale.
ManifestDPIAware true

!define NAME "Ostrel Macro and Text Message Utility"
!define PROGRAM "OstrelMacroTextMessageUtility.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OstrelMacroTextMessageUtility"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
; A later installer finds the folder the user chose before.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${FILEVERSION}"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${NAME} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The last page offers to start the program (checked); a silent install shows no page and so
; starts nothing.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start ${NAME}"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram

; The program's licence on a page of its own. The MIT licence asks for no agreement, so the page
; goes on with Next; the libraries' licences are in the notices beside the program.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Qt, the GCC runtime and winpthreads come with licences of their own: THIRD-PARTY-NOTICES.txt in the installation folder."
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
    ; Per-user: shortcuts and the uninstaller entry go to the current user's profile and HKCU.
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

; In its folder, beside its documents, as the Start menu entry starts it.
Function StartProgram
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\${PROGRAM}"'
FunctionEnd

Section "Install"
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    ; The Start menu entry starts the program in its folder, beside its documents.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    ; The size Settings shows, in KiB: what the folder holds now.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    ; Only what the installer put there: a folder the user chose keeps everything else.
    !include "${REMOVE}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
