SET NAMES utf8mb4;

-- Heading of the printed reports: the farm recorded in irpar and its holder. Empty parts
-- read as empty texts, so a layout can leave out a line that has nothing to say (the IČO
-- of a holder who is a person).
CREATE OR REPLACE VIEW irparhlav AS
SELECT
  f.Farma_ID,
  f.CisFarmy,
  f.Nazov,
  COALESCE(NULLIF(CONCAT_WS(', ',
      NULLIF(CONCAT_WS(' ', NULLIF(TRIM(f.Ulica), ''), NULLIF(TRIM(f.PCislo), '')), ''),
      NULLIF(CONCAT_WS(' ', NULLIF(TRIM(f.PSC), ''), NULLIF(TRIM(f.Obec), '')), '')), ''), '') AS AdresaFarmy,
  -- A company holder is named by the company; otherwise by the person's titles and names.
  COALESCE(NULLIF(TRIM(f.DFirma), ''),
      NULLIF(CONCAT_WS(' ', NULLIF(TRIM(f.DTitulPred), ''), NULLIF(TRIM(f.DMeno), ''),
                       NULLIF(TRIM(f.DPriezvisko), ''), NULLIF(TRIM(f.DTiltulZa), '')), ''), '') AS Drzitel,
  COALESCE(TRIM(f.DrICO), '') AS DrICO,
  COALESCE(NULLIF(CONCAT_WS(', ',
      NULLIF(CONCAT_WS(' ', NULLIF(TRIM(f.DUlica), ''), NULLIF(TRIM(f.DPCislo), '')), ''),
      NULLIF(CONCAT_WS(' ', NULLIF(TRIM(f.DPSC), ''), NULLIF(TRIM(f.DObec), '')), '')), ''), '') AS AdresaDrzitela
FROM irpar i
JOIN FarlLic f ON f.CisFarmy = i.CisFarmy;
