; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: the program folder (scripts/build-windows stages it)
; installed for the signed-in user alone, with no administrator rights, in
; %LOCALAPPDATA%\Programs; a Start-menu entry; an entry in the list of
; installed programs with its uninstaller. /S installs or uninstalls silently.
; Neither replaces nor removes a program that is running: the family is asked
; to close it (Retry) or to stop (Cancel); a silent run ends with status 2 and
; changes nothing. The uninstaller leaves none of the installed files and none
; of the folders the install made (an install folder's parents too).
; Defined on the command line: NAME VERSION PROGRAM APP_ID PUBLISHER URL
; HELP_URL ICON STAGE (the staged folder) OUTFILE, and BUILD_DEFINES, the
; file the program's build writes: LEGAL_COPYRIGHT (the program file's own)
; and WELCOME_BITMAP (the welcome and finish pages' picture, of its icon).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "${BUILD_DEFINES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${NAME} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${LEGAL_COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME_BITMAP}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licences\NOTICE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; NSIS speaks the first of these that is the user's Windows language, as the
; program's window does.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Portuguese"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Polish"

; Said when the program runs from the folder being installed to or removed
; from; the buttons are Windows' own Retry and Cancel, in its language.
LangString RUNNING ${LANG_ENGLISH} \
  "${NAME} is open. Close ${NAME}, then choose Retry. Cancel changes nothing."
LangString RUNNING ${LANG_GERMAN} \
  "${NAME} ist geöffnet. Schließen Sie ${NAME} und wählen Sie dann „Wiederholen“. „Abbrechen“ ändert nichts."
LangString RUNNING ${LANG_FRENCH} \
  "${NAME} est ouvert. Fermez ${NAME}, puis choisissez « Réessayer ». « Annuler » ne change rien."
LangString RUNNING ${LANG_SPANISH} \
  "${NAME} está abierto. Cierre ${NAME} y elija «Reintentar». «Cancelar» no cambia nada."
LangString RUNNING ${LANG_ITALIAN} \
  "${NAME} è aperto. Chiudi ${NAME}, poi scegli «Riprova». «Annulla» non cambia nulla."
LangString RUNNING ${LANG_DUTCH} \
  "${NAME} is geopend. Sluit ${NAME} en kies daarna Opnieuw. Annuleren verandert niets."
LangString RUNNING ${LANG_PORTUGUESE} \
  "O ${NAME} está aberto. Feche o ${NAME} e escolha Repetir. Cancelar não altera nada."
LangString RUNNING ${LANG_PORTUGUESEBR} \
  "O ${NAME} está aberto. Feche o ${NAME} e escolha Repetir. Cancelar não altera nada."
LangString RUNNING ${LANG_POLISH} \
  "Program ${NAME} jest otwarty. Zamknij go, a potem wybierz Ponów próbę. Anuluj niczego nie zmienia."

; Waits until the program in the install folder is not running: a running
; program holds its file, which then opens for no writing (and can be neither
; replaced nor removed). Opened to append, so nothing in it changes. Asks the
; family to close it; Cancel, or a silent run, ends here with status 2.
!macro WAIT_UNTIL_CLOSED UN
Function ${UN}WaitUntilClosed
  check:
  IfFileExists "$INSTDIR\${PROGRAM}.exe" 0 closed
  ClearErrors
  FileOpen $0 "$INSTDIR\${PROGRAM}.exe" a
  IfErrors running
  FileClose $0
  Goto closed
  running:
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(RUNNING)" /SD IDCANCEL IDRETRY check
  SetErrorLevel 2
  Quit
  closed:
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_CLOSED ""
!insertmacro WAIT_UNTIL_CLOSED "un."

Function .onInit
  Call WaitUntilClosed
FunctionEnd

Section "${NAME}"
  SetShellVarContext current
  ; Started again while the pages were shown, or the folder chosen holds one.
  Call WaitUntilClosed
  ; The folders this install makes, recorded for the uninstaller: the topmost
  ; of them (the install folder itself or one of its parents; none when the
  ; folder is there). An install over an earlier one into the same folder
  ; keeps that one's record.
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "CreatedFolder"
  StrCmp $1 $INSTDIR recorded
  StrCpy $2 ""
  StrCpy $0 $INSTDIR
  missing:
  IfFileExists "$0\*.*" recorded
  StrCpy $2 $0
  ${GetParent} $0 $0
  StrCmp $0 "" recorded missing
  recorded:

  ; An older version's files go first, so none of them is left behind.
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\licences"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}.exe" "" "$INSTDIR\${PROGRAM}.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${URL}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${HELP_URL}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "CreatedFolder" "$2"
  ; Run in place (_?=), the uninstaller's status is the caller's: a package
  ; manager learns that it did not uninstall a program that runs. Started
  ; plainly, it would hand over to a copy of itself and answer success at once.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The uninstaller started with /FINISH=<folder> (by the uninstall, as a copy of
; itself that runs from the temporary folder): removes the uninstaller the
; uninstall ran from, once it has ended, then the install folder and the
; parents the install made, up to <folder>, each only when empty.
Function un.onInit
  ${GetParameters} $R9
  ClearErrors
  ${GetOptions} $R9 "/FINISH=" $R0
  IfErrors 0 finish
  Call un.WaitUntilClosed
  Return
  finish:
  StrCpy $R1 0
  removing:
  ClearErrors
  Delete "$INSTDIR\uninstall.exe"
  IfErrors 0 removed
  IntOp $R1 $R1 + 1
  IntCmp $R1 120 removed
  Sleep 500
  Goto removing
  removed:
  RMDir "$INSTDIR"
  ; The folder as the uninstall named it, without the trailing backslash the
  ; hand-over to this copy may add.
  StrCpy $0 $INSTDIR
  StrCpy $3 $0 "" -1
  StrCmp $3 "\" 0 +2
  StrCpy $0 $0 -1
  StrLen $1 $R0
  parents:
  StrCmp $0 $R0 done
  ${GetParent} $0 $0
  StrLen $2 $0
  IntCmp $2 $1 0 done
  RMDir $0
  Goto parents
  done:
  Quit
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  Call un.WaitUntilClosed
  ReadRegStr $R0 HKCU "${UNINSTALL_KEY}" "CreatedFolder"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  ; Only what the installer put there: a folder the user chose is not emptied.
  Delete "$INSTDIR\${PROGRAM}.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\qt.conf"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\licences"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; The uninstaller itself and the folders go last, once this process has ended:
; a running program's file cannot be removed.
Function un.onUninstSuccess
  ; Out of the install folder, which is then free to go.
  SetOutPath "$TEMP"
  StrCmp $R0 "" 0 +2
  StrCpy $R0 $INSTDIR
  Exec '"$INSTDIR\uninstall.exe" /S /FINISH=$R0'
FunctionEnd
