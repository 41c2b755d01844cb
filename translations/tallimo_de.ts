<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>Click to calculate</source>
        <extracomment>Shown in the result field until it is clicked; it must fit the field on one line.</extracomment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The amount a loan or deposit starts from (the capital).</extracomment>
        <translation>Kapital</translation>
    </message>
    <message>
        <source>Interest Rate %</source>
        <extracomment>The yearly (nominal) interest rate, typed as a percentage.</extracomment>
        <translation>Zinssatz %</translation>
    </message>
    <message>
        <source>Time in Years</source>
        <extracomment>The term, in years.</extracomment>
        <translation>Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>Interest   =</source>
        <extracomment>The result of simple interest: the interest earned or charged (an amount of money).</extracomment>
        <translation>Zinsen   =</translation>
    </message>
    <message>
        <source>Compoundings per Year</source>
        <extracomment>How many times a year the interest is added to the balance.</extracomment>
        <translation>Zinsperioden pro Jahr</translation>
    </message>
    <message>
        <source>Balance   =</source>
        <extracomment>The result of compound interest: a deposit&apos;s final balance, principal and interest together (not what is owed on a loan).</extracomment>
        <translation>Endkapital   =</translation>
    </message>
    <message>
        <source>Total Compoundings</source>
        <extracomment>How many times a year the nominal rate is compounded.</extracomment>
        <translation>Zinsperioden pro Jahr</translation>
    </message>
    <message>
        <source>Effective Rate   =</source>
        <extracomment>The result: the effective annual rate (annual percentage yield), a rate.</extracomment>
        <translation>Effektivzins   =</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <extracomment>The amount of the loan.</extracomment>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <extracomment>The number of monthly payments of the loan.</extracomment>
        <translation>Anzahl Raten</translation>
    </message>
    <message>
        <source>Loan Payment   =</source>
        <extracomment>The result: the monthly payment (instalment) of the loan, interest and repayment together.</extracomment>
        <translation>Monatsrate   =</translation>
    </message>
    <message>
        <source>Monthly Payment Amount</source>
        <extracomment>The loan&apos;s monthly payment (instalment).</extracomment>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Number of Payments Made</source>
        <extracomment>How many of the monthly payments have been made so far.</extracomment>
        <translation>Bereits gezahlte Raten</translation>
    </message>
    <message>
        <source>Remaining Balance   =</source>
        <extracomment>The result: what is still owed on the loan (the outstanding principal).</extracomment>
        <translation>Restschuld   =</translation>
    </message>
    <message>
        <source>Simple Interest</source>
        <extracomment>Menu entry: interest on a principal at a yearly rate over a number of years, not compounded.</extracomment>
        <translation>Einfacher Zins</translation>
    </message>
    <message>
        <source>Compound Interest</source>
        <extracomment>Menu entry: the balance of a deposit when the interest is compounded several times a year.</extracomment>
        <translation>Zinseszins</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <extracomment>Menu entry: the effective annual rate of a nominal rate compounded several times a year.</extracomment>
        <translation>Effektivzins</translation>
    </message>
    <message>
        <source>Amortized Loan</source>
        <extracomment>Menu entry: the monthly payment of a loan repaid in equal instalments (an annuity loan).</extracomment>
        <translation>Ratenkredit</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <extracomment>Menu entry: what is still owed on a loan after some of its monthly payments.</extracomment>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Tallimo-Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>Über Tallimo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Welcome to Tallimo</source>
        <translation>Willkommen bei Tallimo</translation>
    </message>
    <message>
        <source>Financial calculating by Morvane. Click on a topic to get started.</source>
        <translation>Finanzrechner von Morvane. Klicken Sie links auf ein Thema, um zu beginnen.</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Puts the result on the clipboard.</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <extracomment>Opens the window with the table behind the result (every payment, or the balance year by year), its totals and a chart. The &quot;…&quot; says that a window opens.</extracomment>
        <translation>Übersicht…</translation>
    </message>
    <message>
        <source>How the result comes about: its table, totals and chart</source>
        <extracomment>Tool tip of the link under a result that opens the schedule window.</extracomment>
        <translation>Wie das Ergebnis zustande kommt: Tabelle, Summen und Diagramm</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Simple Interest:</source>
        <translation>Einfacher Zins:</translation>
    </message>
    <message>
        <source>Compound Interest:</source>
        <translation>Zinseszins:</translation>
    </message>
    <message>
        <source>Effective Rate:</source>
        <translation>Effektivzins:</translation>
    </message>
    <message>
        <source>Amortized Loan:</source>
        <translation>Ratenkredit:</translation>
    </message>
    <message>
        <source>Remaining Balance:</source>
        <translation>Restschuld:</translation>
    </message>
    <message>
        <source>Compoundings:</source>
        <extracomment>The number of times a year that interest is compounded.</extracomment>
        <translation>Zinsperioden:</translation>
    </message>
    <message>
        <source>The interest charge of a loan.</source>
        <translation>Die Zinskosten eines Kredits.</translation>
    </message>
    <message>
        <source>Interest calculated on the initial principal and also on the accumulated interest of previous periods of a deposit or loan.</source>
        <translation>Zinsen, die auf das Anfangskapital und zusätzlich auf die in früheren Perioden angefallenen Zinsen einer Geldanlage oder eines Kredits berechnet werden.</translation>
    </message>
    <message>
        <source>Interest rate on a loan restated from the nominal interest rate as an interest rate with annual compound interest payable in obligation.</source>
        <extracomment>The effective annual rate: the nominal rate restated as a rate compounded once a year.</extracomment>
        <translation>Der Nominalzins eines Kredits, umgerechnet in den Jahreszins, der bei einmaliger Verzinsung im Jahr dasselbe kostet.</translation>
    </message>
    <message>
        <source>A loan where the payments are applied first toward reducing the interest balance. Over time, a greater portion of  a payment goes toward the principal balance.</source>
        <extracomment>An annuity loan: equal payments, at first mostly interest and later mostly repayment of the principal. The English has two blanks between &quot;of&quot; and &quot;a&quot;; a translation needs none.</extracomment>
        <translation>Ein Kredit mit gleichbleibenden Raten, die anfangs vor allem die Zinsen decken. Mit der Zeit fließt ein immer größerer Teil jeder Rate in die Tilgung.</translation>
    </message>
    <message>
        <source>The amount of the principal on a home loan that has not yet been paid.</source>
        <extracomment>What is still owed on a loan (the outstanding principal).</extracomment>
        <translation>Der Teil eines Immobilienkredits, der noch nicht getilgt ist.</translation>
    </message>
    <message>
        <source>Number of times per year the interest rate is applied to the balance.</source>
        <translation>Wie oft im Jahr die Zinsen berechnet und dem Kapital zugeschlagen werden.</translation>
    </message>
    <message>
        <source>Tallimo Help</source>
        <translation>Tallimo-Hilfe</translation>
    </message>
    <message>
        <source>Tallimo  Help</source>
        <extracomment>The window&apos;s title, over its banner: the product&apos;s name, two blanks and &quot;Help&quot;.</extracomment>
        <translation>Tallimo  Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What assistive technology calls the &quot;X&quot; that closes the window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <extracomment>Held down, the arrow brings the lower part of the glossary into view.</extracomment>
        <translation>Nach oben blättern</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Nach unten blättern</translation>
    </message>
    <message>
        <source>Follow these 3 easy steps</source>
        <translation>In 3 einfachen Schritten</translation>
    </message>
    <message>
        <source>1. Click on a topic. 2. Enter data. 3. Click to calculate.</source>
        <translation>1. Ein Thema anklicken. 2. Werte eingeben. 3. Zum Berechnen klicken.</translation>
    </message>
</context>
<context>
    <name>Invalid</name>
    <message>
        <source>Error:   Invalid Entry</source>
        <extracomment>What a failed calculation shows: the numbers typed cannot be calculated with. One short line; the three blanks after the colon are kept.</extracomment>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A button: closes the window and empties the main window&apos;s fields.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RateChangeList</name>
    <message>
        <source>From payment</source>
        <extracomment>A change of a loan&apos;s rate, in the schedule window: &quot;From payment [61] rate [7.5] % over [ ]&quot;. The payment from which the new rate holds…</extracomment>
        <translation>Ab Rate</translation>
    </message>
    <message>
        <source>rate</source>
        <extracomment>…the new yearly rate…</extracomment>
        <translation>Zins</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>…after the rate&apos;s field…</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>…and a new term: over how many payments from that one (left empty, the payments left).</extracomment>
        <translation>über</translation>
    </message>
    <message>
        <source>The first payment at the new rate; the first to come when left empty</source>
        <translation>Die erste Rate zum neuen Zinssatz; leer gelassen die erste kommende</translation>
    </message>
    <message>
        <source>The yearly rate in per cent from that payment on: the lender works out a new payment for it</source>
        <translation>Der Jahreszins in Prozent ab dieser Rate: Der Kreditgeber berechnet dazu eine neue Rate</translation>
    </message>
    <message>
        <source>A new term: so many payments from that payment on; when left empty, the payments left in the term</source>
        <translation>Eine neue Laufzeit: so viele Raten ab dieser Rate; leer gelassen die restlichen Raten der Laufzeit</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>Button beside a rate change: removes it from the list.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>Remove this rate change</source>
        <translation>Diese Zinsänderung entfernen</translation>
    </message>
    <message>
        <source>Remove rate change %1</source>
        <extracomment>What a screen reader calls the button that removes a rate change: %1 is its number in the list.</extracomment>
        <translation>Zinsänderung %1 entfernen</translation>
    </message>
    <message>
        <source>%1, rate change %2</source>
        <extracomment>An entry of a rate change as a screen reader names it and a sentence quotes it: %1 is its caption (&quot;From payment&quot;, &quot;rate&quot;, &quot;over&quot;), %2 the change&apos;s number in the list.</extracomment>
        <translation>%1, Zinsänderung %2</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>Made with Tallimo on %1</source>
        <extracomment>At the foot of each page of a schedule printed or saved as a PDF: %1 is the date it was made.</extracomment>
        <translation>Erstellt mit Tallimo am %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>At the foot of each page of a schedule printed or saved as a PDF: the page&apos;s number and the count.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>ScheduleOutput</name>
    <message>
        <source>%1, with a deposit each month</source>
        <extracomment>Added to the name a savings schedule is saved under (%1) when a deposit each month is entered.</extracomment>
        <translation>%1, mit monatlicher Einzahlung</translation>
    </message>
    <message>
        <source>%1, with extra payments</source>
        <extracomment>Added to the name a loan&apos;s schedule is saved under (%1) when extra payments are entered.</extracomment>
        <translation>%1, mit Sondertilgungen</translation>
    </message>
    <message>
        <source>Loan %1 at %2 in one payment</source>
        <extracomment>The name the schedule of a loan repaid in one payment is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the amount borrowed and the yearly rate (with its &quot;%&quot;).</extracomment>
        <translation>Kredit %1 zu %2 in einer Rate</translation>
    </message>
    <message numerus="yes">
        <source>Loan %1 at %2 over %3 payments</source>
        <extracomment>The name a loan&apos;s schedule is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the amount borrowed, the yearly rate (with its &quot;%&quot;) and the number of monthly payments (more than one).</extracomment>
        <translation>
            <numerusform>Kredit %1 zu %2 in %3 Rate</numerusform>
            <numerusform>Kredit %1 zu %2 in %3 Raten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Payments of %1 at %2, %3 of %4 to come</source>
        <extracomment>The name a remaining balance&apos;s schedule is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the monthly payment, the yearly rate, the payments still to come and all the payments.</extracomment>
        <translation>
            <numerusform>Raten von %1 zu %2, %3 von %4 offen</numerusform>
            <numerusform>Raten von %1 zu %2, %3 von %4 offen</numerusform>
        </translation>
    </message>
    <message>
        <source>Savings %1 at %2 compounded %3 for %4</source>
        <extracomment>The name a savings schedule is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the deposit, the yearly rate, how often it is compounded (&quot;12 times a year&quot;) and for how long (&quot;10 years&quot;).</extracomment>
        <translation>Sparen %1 zu %2, %3 verzinst, über %4</translation>
    </message>
    <message>
        <source>Simple interest on %1 at %2 for %3</source>
        <extracomment>The name a simple-interest schedule is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the principal, the yearly rate and for how long (&quot;10 years&quot;).</extracomment>
        <translation>Einfache Zinsen auf %1 zu %2 über %3</translation>
    </message>
    <message>
        <source>Effective rate of %1 compounded %2</source>
        <extracomment>The name the table of effective rates is saved or printed under, also its file&apos;s name (so without slashes, colons or * ? &quot; &lt; &gt; |): the nominal rate and how often it is compounded (&quot;12 times a year&quot;).</extracomment>
        <translation>Effektivzins von %1, %2 verzinst</translation>
    </message>
    <message>
        <source>Save the Schedule as a PDF</source>
        <extracomment>The title of the file dialog of &quot;Save as PDF…&quot;.</extracomment>
        <translation>Übersicht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <extracomment>The kind of file the dialog of &quot;Save as PDF…&quot; offers; the &quot;(*.pdf)&quot; stays as it is.</extracomment>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The file there before is unchanged.</source>
        <extracomment>Said after a save that failed, when a file of the chosen name was there before.</extracomment>
        <translation>Die vorige Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Saved as “%1” in the folder “%2”.</source>
        <extracomment>Said when &quot;Save as PDF…&quot; has saved the file: %1 is the file&apos;s name, %2 the name of its folder.</extracomment>
        <translation>Gespeichert als „%1“ im Ordner „%2“.</translation>
    </message>
    <message>
        <source>Not saved: the folder “%1” does not exist.</source>
        <extracomment>Said when &quot;Save as PDF…&quot; fails: %1 is the name of the folder chosen for the file.</extracomment>
        <translation>Nicht gespeichert: Den Ordner „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>Not saved: Tallimo may not write in the folder “%1”.</source>
        <extracomment>Said when &quot;Save as PDF…&quot; fails: %1 is the name of the folder chosen for the file.</extracomment>
        <translation>Nicht gespeichert: Tallimo darf im Ordner „%1“ nicht schreiben.</translation>
    </message>
    <message>
        <source>Not saved: the file could not be written whole (the disk may be full, or the file open in another program).</source>
        <extracomment>Said when &quot;Save as PDF…&quot; fails while writing the file.</extracomment>
        <translation>Nicht gespeichert: Die Datei ließ sich nicht ganz schreiben (Datenträger voll oder Datei anderswo geöffnet?).</translation>
    </message>
    <message>
        <source>The schedule cannot be printed: Tallimo&apos;s printing module is missing.</source>
        <extracomment>Said when &quot;Print…&quot; cannot open the print dialog: a part of the installed program is missing.</extracomment>
        <translation>Die Übersicht lässt sich nicht drucken: Das Druckmodul von Tallimo fehlt.</translation>
    </message>
    <message>
        <source>The schedule could not be printed.</source>
        <extracomment>Said when the printer or the print to a file reports an error.</extracomment>
        <translation>Die Übersicht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a loan and its rate changes</comment>
        <extracomment>A loan&apos;s name for its document and file (%1) with its rate changes (%2: &quot;7.5 % from payment 61&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ScheduleTexts</name>
    <message>
        <source>No.</source>
        <extracomment>The columns of a loan&apos;s table: the payment&apos;s number, the payment, the interest and principal parts of it and the balance of the loan left after it.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>loan</comment>
        <translation>Zinsanteil</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>repaid</comment>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>loan</comment>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>The columns of a savings table: the year, the interest earned in it and the savings&apos; balance at its end.
----------
The columns of a simple-interest table: the year, the interest of that year, and the principal plus the interest to that year&apos;s end.</extracomment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>savings</comment>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>savings</comment>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Compoundings per Year</source>
        <extracomment>The columns of the table of effective rates: how many times a year the rate is compounded, and the effective annual rate that gives.</extracomment>
        <translation>Zinsperioden pro Jahr</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <translation>Effektivzins</translation>
    </message>
    <message>
        <source>continuously</source>
        <extracomment>In the column of compoundings per year: compounded continuously, without end.</extracomment>
        <translation>stetig</translation>
    </message>
    <message>
        <source>%1 (entered)</source>
        <extracomment>The number of compoundings the user typed, marked among the others.</extracomment>
        <translation>%1 (eingegeben)</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message numerus="yes">
        <source>%1 years</source>
        <extracomment>A whole number of years (more than one): %1 is the number, written in the user&apos;s number format.</extracomment>
        <translation>
            <numerusform>%1 Jahr</numerusform>
            <numerusform>%1 Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 years</source>
        <comment>a fraction</comment>
        <extracomment>A number of years with a fraction, such as 2.5.</extracomment>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>once a year</source>
        <translation>einmal im Jahr</translation>
    </message>
    <message numerus="yes">
        <source>%1 times a year</source>
        <extracomment>How often interest is compounded: %1 is a whole number of times (more than one).</extracomment>
        <translation>
            <numerusform>%1-mal im Jahr</numerusform>
            <numerusform>%1-mal im Jahr</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 times a year</source>
        <comment>a fraction</comment>
        <extracomment>How often interest is compounded: %1 is a number with a fraction, such as 2.5.</extracomment>
        <translation>%1-mal im Jahr</translation>
    </message>
    <message>
        <source>Simple interest on %1 at %2 a year for %3</source>
        <translation>Einfache Zinsen auf %1 zu %2 im Jahr über %3</translation>
    </message>
    <message>
        <source>%1 at %2 a year, compounded %3 for %4</source>
        <translation>%1 zu %2 im Jahr, %3 verzinst, über %4</translation>
    </message>
    <message>
        <source>A nominal rate of %1 a year, compounded %2</source>
        <translation>Ein Nominalzins von %1 im Jahr, %2 verzinst</translation>
    </message>
    <message>
        <source>A loan of %1 at %2 a year, repaid in %3 monthly payments</source>
        <translation>Ein Kredit über %1 zu %2 im Jahr, getilgt in %3 Monatsraten</translation>
    </message>
    <message>
        <source>Monthly payments of %1 at %2 a year: %3 of %4 made, %5 to come</source>
        <translation>Monatsraten von %1 zu %2 im Jahr: %3 von %4 gezahlt, %5 offen</translation>
    </message>
    <message>
        <source>One payment of %1, %2 of it interest.</source>
        <translation>Eine Rate von %1, davon %2 Zinsen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 payments of %2: %3 in all, %4 of it interest.</source>
        <extracomment>The totals of a loan&apos;s table: %1 payments (more than one) of the amount %2; %3 paid in all, %4 of it interest.</extracomment>
        <translation>
            <numerusform>%1 Rate von %2: insgesamt %3, davon %4 Zinsen.</numerusform>
            <numerusform>%1 Raten von je %2: insgesamt %3, davon %4 Zinsen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 payments of %2 (the last %3): %4 in all, %5 of it interest.</source>
        <extracomment>The totals of a loan&apos;s table: %1 payments (more than one) of the amount %2, the last one %3 (it clears the balance); %4 paid in all, %5 of it interest.</extracomment>
        <translation>
            <numerusform>%1 Rate von %2 (die letzte %3): insgesamt %4, davon %5 Zinsen.</numerusform>
            <numerusform>%1 Raten von je %2 (die letzte %3): insgesamt %4, davon %5 Zinsen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 grows to %2 in %3: %4 of interest.</source>
        <translation>%1 wächst in %3 auf %2: %4 Zinsen.</translation>
    </message>
    <message>
        <source>%1 of interest in %2: %3 with the principal.</source>
        <translation>%1 Zinsen in %2: %3 mit dem Kapital.</translation>
    </message>
    <message>
        <source>Compounded %1 the rate comes to %2 a year; compounded once a year %3, continuously %4.</source>
        <translation>%1 verzinst ergibt sich ein Effektivzins von %2; einmal im Jahr verzinst %3, stetig %4.</translation>
    </message>
    <message>
        <source>Made as a lender makes it: each month&apos;s interest rounded to the cent, the last payment clearing the balance.</source>
        <translation>Wie eine Bank rechnet: die Zinsen jedes Monats auf den Cent gerundet, die letzte Rate tilgt die Restschuld.</translation>
    </message>
    <message>
        <source>Each year&apos;s balance is the result for that many years, rounded to the cent.</source>
        <translation>Das Guthaben jedes Jahres ist das Ergebnis für so viele Jahre, auf den Cent gerundet.</translation>
    </message>
    <message>
        <source>Each year&apos;s total is the principal and the interest to that year&apos;s end, rounded to the cent.</source>
        <translation>Der Gesamtbetrag jedes Jahres ist das Kapital mit den Zinsen bis zum Jahresende, auf den Cent gerundet.</translation>
    </message>
    <message>
        <source>The same nominal rate compounded that many times a year; the marked row is the count entered.</source>
        <translation>Derselbe Nominalzins, so oft im Jahr verzinst; die markierte Zeile ist die eingegebene Anzahl.</translation>
    </message>
    <message>
        <source>These entries give no result, and so no schedule.</source>
        <translation>Diese Eingaben ergeben kein Ergebnis und daher keine Übersicht.</translation>
    </message>
    <message>
        <source>A schedule needs a whole number of payments from 1 to %1.</source>
        <translation>Eine Übersicht braucht eine ganze Zahl von Raten von 1 bis %1.</translation>
    </message>
    <message>
        <source>A schedule needs the payments made as a whole number from 0 to the number of payments.</source>
        <translation>Eine Übersicht braucht die gezahlten Raten als ganze Zahl von 0 bis zur Anzahl der Raten.</translation>
    </message>
    <message>
        <source>Every payment has been made: there is no payment left to show.</source>
        <translation>Alle Raten sind gezahlt: Es bleibt keine Rate zu zeigen.</translation>
    </message>
    <message>
        <source>A schedule needs an amount that is not negative.</source>
        <translation>Eine Übersicht braucht einen Betrag, der nicht negativ ist.</translation>
    </message>
    <message>
        <source>A schedule needs an interest rate that is not negative.</source>
        <translation>Eine Übersicht braucht einen Zinssatz, der nicht negativ ist.</translation>
    </message>
    <message>
        <source>There is nothing to repay: the balance is %1.</source>
        <translation>Es ist nichts zu tilgen: Die Restschuld beträgt %1.</translation>
    </message>
    <message>
        <source>A schedule needs a time of more than 0 and at most %1 years.</source>
        <translation>Eine Übersicht braucht eine Laufzeit von mehr als 0 und höchstens %1 Jahren.</translation>
    </message>
    <message>
        <source>A schedule needs more than 0 compoundings a year.</source>
        <translation>Eine Übersicht braucht mehr als 0 Zinsperioden im Jahr.</translation>
    </message>
    <message>
        <source>The payment never repays the loan: it does not cover a month&apos;s interest, so the balance would not fall.</source>
        <translation>Die Rate tilgt den Kredit nie: Sie deckt nicht einmal die Zinsen eines Monats, die Restschuld würde also nicht sinken.</translation>
    </message>
    <message>
        <source>The rate is too large to compare with other compounding counts.</source>
        <translation>Der Zinssatz ist zu hoch für einen Vergleich mit anderen Zinsperioden.</translation>
    </message>
    <message>
        <source>The amounts are too large for a schedule, which counts up to %1.</source>
        <translation>Die Beträge sind zu groß für eine Übersicht, die bis %1 zählt.</translation>
    </message>
    <message>
        <source>These figures belong to the last result, %1: the entries have changed since.</source>
        <translation>Diese Zahlen gehören zum letzten Ergebnis, %1: Die Eingaben wurden seither geändert.</translation>
    </message>
    <message>
        <source>The balance, from %1 to %2 over %3, and each year&apos;s payments split into interest and principal: the interest from %4 in the first year to %5 in the last.</source>
        <translation>Die Restschuld von %1 bis %2 über %3 und die Raten jedes Jahres, aufgeteilt in Zinsen und Tilgung: die Zinsen von %4 im ersten bis %5 im letzten Jahr.</translation>
    </message>
    <message>
        <source>The balance year by year, from %1 to %2 over %3.</source>
        <translation>Das Guthaben Jahr für Jahr, von %1 bis %2 über %3.</translation>
    </message>
    <message>
        <source>The principal and the interest to date year by year, from %1 to %2 over %3.</source>
        <translation>Kapital und Zinsen bis dahin, Jahr für Jahr, von %1 bis %2 über %3.</translation>
    </message>
    <message>
        <source>The effective rate by compoundings per year, from %1 compounded once a year to %2 compounded continuously.</source>
        <translation>Der Effektivzins nach Zinsperioden pro Jahr, von %1 bei jährlicher bis %2 bei stetiger Verzinsung.</translation>
    </message>
    <message>
        <source>Extra</source>
        <extracomment>The column of a loan&apos;s table with what was paid on top of each payment.</extracomment>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Deposits</source>
        <extracomment>The column of a savings table with the deposits made in each year.</extracomment>
        <translation>Einzahlungen</translation>
    </message>
    <message>
        <source>The balance, from %1 to %2 over %3 with the extras, over %4 as agreed, and each year&apos;s payments split into interest and principal: the interest from %5 in the first year to %6 in the last.</source>
        <extracomment>What a loan&apos;s chart shows with extra payments, for a screen reader: %3 and %4 are lengths of time.</extracomment>
        <translation>Die Restschuld, von %1 auf %2 in %3 mit den Sondertilgungen, in %4 wie vereinbart, und die Zahlungen je Jahr, aufgeteilt in Zinsen und Tilgung: die Zinsen von %5 im ersten Jahr bis %6 im letzten.</translation>
    </message>
    <message>
        <source>The balance year by year with the deposits, from %1 to %2 over %3; without them %4.</source>
        <extracomment>What a savings chart shows with a deposit each month, for a screen reader.</extracomment>
        <translation>Das Guthaben Jahr für Jahr mit den Einzahlungen, von %1 auf %2 in %3; ohne sie %4.</translation>
    </message>
    <message>
        <source>1 month</source>
        <extracomment>A number of months, fewer than twelve and more than one: %1 is the number.</extracomment>
        <translation>1 Monat</translation>
    </message>
    <message numerus="yes">
        <source>%1 months</source>
        <translation>
            <numerusform>%1 Monat</numerusform>
            <numerusform>%1 Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>years and months</comment>
        <extracomment>A length of time: %1 is a number of years (&quot;2 years&quot;), %2 of months (&quot;3 months&quot;).</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Paid off with payment %1, as agreed: %2 of interest, %3 less, with %4 of extras.</source>
        <extracomment>A loan with extra payments that still ends with its last payment: %1 is that payment&apos;s number, %2 the interest in all, %3 how much less than without the extras, %4 the extras paid in all.</extracomment>
        <translation>Abbezahlt mit Rate %1, wie vereinbart: %2 Zinsen, %3 weniger, mit %4 Sondertilgungen.</translation>
    </message>
    <message>
        <source>Paid off with payment %1 instead of %2, %3 sooner: %4 of interest, %5 less, with %6 of extras.</source>
        <extracomment>A loan with extra payments: paid off with payment %1 instead of the last as agreed, %2; %3 how much sooner (&quot;9 years&quot;), %4 the interest in all, %5 how much less, %6 the extras paid in all.</extracomment>
        <translation>Abbezahlt mit Rate %1 statt %2, %3 früher: %4 Zinsen, %5 weniger, mit %6 Sondertilgungen.</translation>
    </message>
    <message>
        <source>%1 and %2 of deposits grow to %3 in %4: %5 of interest; without the deposits, %6.</source>
        <extracomment>Savings with a deposit each month: %1 the principal, %2 the deposits in all, %3 the balance at the end, %4 how long, %5 the interest in all, %6 the balance without the deposits.</extracomment>
        <translation>%1 und %2 Einzahlungen wachsen in %4 auf %3: %5 Zinsen; ohne die Einzahlungen %6.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>An entry&apos;s caption quoted within a sentence.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>%1 is more than a schedule counts, %2.</source>
        <translation>%1 übersteigt, was eine Übersicht zählt: %2.</translation>
    </message>
    <message>
        <source>%1 needs a whole payment number.</source>
        <translation>%1 braucht eine ganze Ratennummer.</translation>
    </message>
    <message>
        <source>%1 needs one of the payments to come, %2 to %3.</source>
        <extracomment>%2 and %3 are the numbers of the first and the last payment to come.</extracomment>
        <translation>%1 braucht eine der kommenden Raten, %2 bis %3.</translation>
    </message>
    <message>
        <source>The one-time extra comes too late: the loan is paid off with payment %1.</source>
        <translation>Die Sondertilgung kommt zu spät: Der Kredit ist mit Rate %1 abbezahlt.</translation>
    </message>
    <message>
        <source>%1 needs a number of years above 0.</source>
        <translation>%1 braucht eine Zahl von Jahren über 0.</translation>
    </message>
    <message>
        <source>%1 needs at least a month.</source>
        <translation>%1 braucht mindestens einen Monat.</translation>
    </message>
    <message>
        <source>The loan already ends by then, with payment %1.</source>
        <translation>Der Kredit endet schon vorher, mit Rate %1.</translation>
    </message>
    <message>
        <source>An extra of %1 each month pays it off with payment %2.</source>
        <extracomment>The least extra each month that pays a loan off in time: %1 the amount, %2 the number of the payment that then clears the loan.</extracomment>
        <translation>Monatlich %1 extra: abbezahlt mit Rate %2.</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>The column of a loan&apos;s table with the yearly rate each payment is made at, when the rate changes.</extracomment>
        <translation>Zins</translation>
    </message>
    <message>
        <source>The balance, from %1 to %2 over %3 with the rate changes, over %4 as agreed, and each year&apos;s payments split into interest and principal: the interest from %5 in the first year to %6 in the last.</source>
        <extracomment>What a loan&apos;s chart shows when the rate changes, for a screen reader: %3 and %4 are lengths of time.</extracomment>
        <translation>Die Restschuld, von %1 auf %2 in %3 mit den Zinsänderungen, in %4 wie vereinbart, und die Zahlungen je Jahr, aufgeteilt in Zinsen und Tilgung: die Zinsen von %5 im ersten Jahr bis %6 im letzten.</translation>
    </message>
    <message>
        <source>%1 needs one of the payments to come, %2 or later.</source>
        <extracomment>A rate change from a payment before the first to come: %2 is the first payment to come.</extracomment>
        <translation>%1 braucht eine der kommenden Raten, %2 oder später.</translation>
    </message>
    <message>
        <source>%1 comes too late: the loan is paid off with payment %2.</source>
        <extracomment>A rate change from a payment that the loan never reaches: %2 is the payment that clears it.</extracomment>
        <translation>%1 kommt zu spät: Der Kredit ist mit Rate %2 abbezahlt.</translation>
    </message>
    <message>
        <source>%1 is the payment of a rate change before it: each change needs a payment of its own.</source>
        <translation>%1 ist die Rate einer Zinsänderung davor: Jede Änderung braucht eine eigene Rate.</translation>
    </message>
    <message>
        <source>%1 needs a rate above 0 %.</source>
        <translation>%1 braucht einen Zinssatz über 0 %.</translation>
    </message>
    <message>
        <source>%1 is too large a rate to work out a payment at.</source>
        <translation>%1 ist ein zu hoher Zinssatz, um eine Rate zu berechnen.</translation>
    </message>
    <message>
        <source>%1 is too small a rate to work out a payment at.</source>
        <translation>%1 ist ein zu niedriger Zinssatz, um eine Rate zu berechnen.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of payments.</source>
        <translation>%1 braucht eine ganze Zahl von Raten.</translation>
    </message>
    <message>
        <source>%1 needs a number of payments above 0.</source>
        <translation>%1 braucht eine Zahl von Raten über 0.</translation>
    </message>
    <message>
        <source>%1 takes the loan past %2 payments in all.</source>
        <extracomment>%2 is the most payments a schedule lists (1,200).</extracomment>
        <translation>%1 bringt den Kredit über insgesamt %2 Raten hinaus.</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <comment>a rate</comment>
        <extracomment>A change of a loan&apos;s rate, in a document&apos;s heading and its file&apos;s name: %1 the rate with its &quot;%&quot;, %2 the payment it holds from.</extracomment>
        <translation>%1 ab Rate %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 from payment %2 over %3 payments</source>
        <extracomment>A change of a loan&apos;s rate with a new term, in a document&apos;s heading and its file&apos;s name: %1 the rate with its &quot;%&quot;, %2 the payment it holds from, %3 the payments of the new term.</extracomment>
        <translation>
            <numerusform>%1 ab Rate %2 in %3 Rate</numerusform>
            <numerusform>%1 ab Rate %2 in %3 Raten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of rate changes</comment>
        <extracomment>A list of rate changes, in a document&apos;s heading and its file&apos;s name: %1 those before, %2 the next.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <comment>a payment</comment>
        <extracomment>A new payment when the rate changes: %1 the amount, %2 the payment&apos;s number it is paid from.</extracomment>
        <translation>%1 ab Rate %2</translation>
    </message>
    <message>
        <source>Payments of %1, then %2</source>
        <extracomment>The totals of a loan whose rate changes begin with the payments: %1 the payment as agreed, %2 the new payments, each from when (&quot;$ 1,375.33 from payment 61&quot;).</extracomment>
        <translation>Raten von %1, dann %2</translation>
    </message>
    <message>
        <source>%1 of interest, %2 more than as agreed</source>
        <extracomment>%1 the interest in all, %2 how much more than with the loan as agreed.</extracomment>
        <translation>%1 Zinsen, %2 mehr als vereinbart</translation>
    </message>
    <message>
        <source>%1 of interest, %2 less than as agreed</source>
        <extracomment>%1 the interest in all, %2 how much less than with the loan as agreed.</extracomment>
        <translation>%1 Zinsen, %2 weniger als vereinbart</translation>
    </message>
    <message>
        <source>%1 of interest, as much as agreed</source>
        <extracomment>%1 the interest in all, the same as with the loan as agreed.</extracomment>
        <translation>%1 Zinsen, so viel wie vereinbart</translation>
    </message>
    <message>
        <source>%1, with %2 of extras</source>
        <extracomment>The interest of a loan (%1) with the extras paid in all (%2).</extracomment>
        <translation>%1, mit %2 Sondertilgungen</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 the payments (&quot;Payments of $ 1,199.10, then $ 1,375.33 from payment 61&quot;), %2 the interest.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1; paid off with payment %2, as agreed: %3.</source>
        <extracomment>%1 the payments, %2 the payment that clears the loan, %3 the interest and extras.</extracomment>
        <translation>%1; abbezahlt mit Rate %2, wie vereinbart: %3.</translation>
    </message>
    <message>
        <source>%1; paid off with payment %2 instead of %3, %4 sooner: %5.</source>
        <extracomment>%1 the payments, %2 the payment that clears the loan, %3 the last as agreed, %4 how much sooner (&quot;9 years&quot;), %5 the interest (and extras).</extracomment>
        <translation>%1; abbezahlt mit Rate %2 statt %3, %4 früher: %5.</translation>
    </message>
    <message>
        <source>%1; paid off with payment %2 instead of %3, %4 later: %5.</source>
        <extracomment>%1 the payments, %2 the payment that clears the loan, %3 the last as agreed, %4 how much later (&quot;5 years&quot;), %5 the interest (and extras).</extracomment>
        <translation>%1; abbezahlt mit Rate %2 statt %3, %4 später: %5.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>a heading and its rate changes</comment>
        <extracomment>A document&apos;s heading (%1: &quot;A loan of $ 200,000.00 at 6 % a year, repaid in 360 monthly payments&quot;) with the loan&apos;s rate changes (%2: &quot;7.5 % from payment 61&quot;).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two new payments</comment>
        <extracomment>Two new payments: %1 the first, %2 the second.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, …, %2</source>
        <comment>the first and the last of the new payments</comment>
        <extracomment>The first (%1) and the last (%2) of more than two new payments, with others between them.</extracomment>
        <translation>%1, …, %2</translation>
    </message>
</context>
<context>
    <name>WhatIfEntries</name>
    <message>
        <source>Extra each month</source>
        <extracomment>What-if entries under a loan&apos;s schedule: an amount paid on top of every monthly payment…</extracomment>
        <translation>Monatlich extra</translation>
    </message>
    <message>
        <source>from payment</source>
        <extracomment>…from the payment with the number typed after these words on.</extracomment>
        <translation>ab Rate</translation>
    </message>
    <message>
        <source>One-time extra</source>
        <extracomment>An amount paid on top of one payment…</extracomment>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>with payment</source>
        <extracomment>…with the payment whose number is typed after these words.</extracomment>
        <translation>mit Rate</translation>
    </message>
    <message>
        <source>Paid off within</source>
        <extracomment>The years within which the loan is to be paid off; &quot;years&quot; follows the field.</extracomment>
        <translation>Abbezahlt in</translation>
    </message>
    <message>
        <source>Deposit each month</source>
        <extracomment>Savings: an amount deposited at the end of every month.</extracomment>
        <translation>Monatliche Sparrate</translation>
    </message>
    <message>
        <source>An amount paid on top of every payment, to the principal; the loan ends sooner</source>
        <translation>Ein Betrag zusätzlich zu jeder Rate, zur Tilgung; der Kredit endet früher</translation>
    </message>
    <message>
        <source>The first payment with the extra; the first to come when left empty</source>
        <translation>Die erste Rate mit dem Extrabetrag; leer die nächste Rate</translation>
    </message>
    <message>
        <source>An amount paid once on top of a payment, to the principal</source>
        <translation>Ein Betrag einmal zusätzlich zu einer Rate, zur Tilgung</translation>
    </message>
    <message>
        <source>The payment the one-time extra comes with; the first to come when left empty</source>
        <translation>Die Rate mit der Sondertilgung; leer die nächste Rate</translation>
    </message>
    <message>
        <source>The least extra each month that pays the loan off within these years</source>
        <translation>Der kleinste monatliche Extrabetrag, mit dem der Kredit in diesen Jahren abbezahlt ist</translation>
    </message>
    <message>
        <source>An amount deposited at the end of every month, growing with the savings</source>
        <translation>Ein Betrag, eingezahlt am Ende jedes Monats, der mit dem Guthaben wächst</translation>
    </message>
    <message>
        <source>years</source>
        <extracomment>After the field of years to pay a loan off within. A word whose first letter reaches left of its place (the hook of a j) may start with a thin space (U+2009), so that the letter is not cut.</extracomment>
        <translation>Jahren</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Button: takes the extra each month that pays the loan off in time into the entries above.</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Pay this extra each month, from the first payment to come</source>
        <translation>Diesen Extrabetrag monatlich zahlen, ab der nächsten Rate</translation>
    </message>
</context>
<context>
    <name>WindowDrag</name>
    <message>
        <source>Move window</source>
        <translation>Fenster verschieben</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Copyright %1 2026 Morvane. All rights reserved. Tallimo is provided as is, without warranty of any kind.</source>
        <extracomment>%1 is the copyright sign.</extracomment>
        <translation>Copyright %1 2026 Morvane. Alle Rechte vorbehalten. Tallimo wird ohne jede Gewährleistung bereitgestellt.</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>Über Tallimo</translation>
    </message>
    <message>
        <source>Tallimo logo</source>
        <translation>Tallimo-Logo</translation>
    </message>
    <message>
        <source>Financial calculating software by Morvane</source>
        <translation>Finanzrechner-Software von Morvane</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The tool tip of the &quot;X&quot; that closes the window.</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmSchedule</name>
    <message>
        <source>Tallimo Schedule</source>
        <extracomment>The window&apos;s title: the product&apos;s name and the table behind a result (every payment of a loan, or savings year by year).</extracomment>
        <translation>Tallimo im Detail</translation>
    </message>
    <message>
        <source>Schedule</source>
        <extracomment>What assistive technology calls the table: every payment of a loan, or savings year by year.</extracomment>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Chart</source>
        <extracomment>What assistive technology calls the chart beside the table.</extracomment>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button: puts the whole table on the clipboard.</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the whole table, to paste into a spreadsheet</source>
        <translation>Die ganze Tabelle kopieren, zum Einfügen in eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Balance at each year&apos;s end</source>
        <comment>loan</comment>
        <extracomment>A loan&apos;s chart: what is still owed at the end of each year.</extracomment>
        <translation>Restschuld am Jahresende</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>loan</comment>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Each year&apos;s payments</source>
        <extracomment>A loan&apos;s chart: each year&apos;s payments, split into the part that repays the loan and the interest.</extracomment>
        <translation>Zahlungen je Jahr</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>repaid</comment>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>loan</comment>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Balance at each year&apos;s end</source>
        <comment>savings</comment>
        <extracomment>A savings chart: the deposit with its interest at the end of each year.</extracomment>
        <translation>Guthaben am Jahresende</translation>
    </message>
    <message>
        <source>Total at each year&apos;s end</source>
        <extracomment>A simple-interest chart: the principal and the interest to date at the end of each year.</extracomment>
        <translation>Gesamtbetrag am Jahresende</translation>
    </message>
    <message>
        <source>Principal</source>
        <comment>deposit</comment>
        <extracomment>The parts of a savings chart: the deposit, and the interest earned on it.</extracomment>
        <translation>Kapital</translation>
    </message>
    <message>
        <source>Interest</source>
        <comment>savings</comment>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Effective Rate</source>
        <translation>Effektivzins</translation>
    </message>
    <message>
        <source>∞</source>
        <extracomment>Under the bar of the continuously compounded rate, where the others have their number of compoundings per year: the sign of infinity.</extracomment>
        <translation>∞</translation>
    </message>
    <message>
        <source>Effective rate by compoundings</source>
        <extracomment>The chart of the effective rate of one nominal rate, compounded 1, 2, 4, 12, 52 and 365 times a year and continuously.</extracomment>
        <translation>Effektivzins nach Zinsperioden</translation>
    </message>
    <message>
        <source>As agreed</source>
        <extracomment>In a loan&apos;s chart with extra payments or rate changes: the balance of the loan as agreed.</extracomment>
        <translation>Wie vereinbart</translation>
    </message>
    <message>
        <source>Deposits</source>
        <extracomment>A part of a savings chart: the deposits made each month, to date.</extracomment>
        <translation>Einzahlungen</translation>
    </message>
    <message>
        <source>Without deposits</source>
        <extracomment>In a savings chart with deposits: the balance without them.</extracomment>
        <translation>Ohne Einzahlungen</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <extracomment>Button: asks where to save the schedule as a PDF document (the title, totals, chart and every row).</extracomment>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Save the schedule as a PDF document, with its chart and every row</source>
        <translation>Die Übersicht als PDF-Dokument speichern, mit Diagramm und allen Zeilen</translation>
    </message>
    <message>
        <source>Print…</source>
        <extracomment>Button: opens the print dialog to print the schedule.</extracomment>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print the schedule, with its chart and every row</source>
        <translation>Die Übersicht drucken, mit Diagramm und allen Zeilen</translation>
    </message>
</context>
</TS>
