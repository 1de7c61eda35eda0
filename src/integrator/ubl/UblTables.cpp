/*
 * Holds the UBL-TR credit-note model as constant text tables and hands them out without copying.
 * The three tables are the aggregate types with their property lists, the element classes that
 * each name an aggregate type as base, and the credit-note document's own property list. The
 * tables refer to one another only by name: credit-note properties name element classes, element
 * classes name aggregate types, and aggregate properties name other aggregate types. Some names
 * point forward (SupplierPartyType, the first aggregate type, uses PartyType, the last), so they
 * can only be resolved once every entry has been read.
 */
#include "integrator/ubl/UblTables.h"
#include <iterator>

namespace kf::integrator::ubl {

namespace {

// Aggregate types: properties in order. A bare name is a basic element, a class in
// parentheses the property's aggregate type, [] a repeated property, ("X") the
// XML name of a property whose name ends in an underscore.
const char* const kAggregateTypes[] = {
    "SupplierPartyType: Party (PartyType), DespatchContact (ContactType)",
    "SignatureType: ID, SignatoryParty (PartyType), DigitalSignatureAttachment (AttachmentType)",
    "AllowanceChargeType: ChargeIndicator, AllowanceChargeReason, MultiplierFactorNumeric, "
    "SequenceNumeric, Amount, BaseAmount, PerUnitAmount",
    "DeliveryTermsType: ID, SpecialTerms, Amount",
    "DespatchType: ID, ActualDespatchDate, ActualDespatchTime, Instructions, "
    "DespatchAddress (AddressType), DespatchParty (PartyType), Contact (ContactType), "
    "EstimatedDespatchPeriod (PeriodType)",
    "CustomerPartyType: Party (PartyType), DeliveryContact (ContactType)",
    "FinancialInstitutionType: Name_ (\"Name\")",
    "CountryType: IdentificationCode, Name_ (\"Name\")",
    "PersonType: FirstName, FamilyName, Title, MiddleName, NameSuffix, NationalityID, "
    "FinancialAccount (FinancialAccountType), IdentityDocumentReference (DocumentReferenceType)",
    "PartyLegalEntityType: RegistrationName, CompanyID, RegistrationDate, SoleProprietorshipIndicator, "
    "CorporateStockAmount, FullyPaidSharesIndicator, "
    "CorporateRegistrationScheme (CorporateRegistrationSchemeType), HeadOfficeParty (PartyType)",
    "PartyTaxSchemeType: RegistrationName, CompanyID, TaxScheme (TaxSchemeType)",
    "BranchType: Name_ (\"Name\"), FinancialInstitution (FinancialInstitutionType)",
    "FinancialAccountType: ID, CurrencyCode, PaymentNote, FinancialInstitutionBranch (BranchType)",
    "CommunicationType: ChannelCode, Channel, Value",
    "TaxSchemeType: ID, Name_ (\"Name\"), TaxTypeCode",
    "LineReferenceType: LineID, LineStatusCode, DocumentReference (DocumentReferenceType)",
    "OrderLineReferenceType: LineID, SalesOrderLineID, UUID, LineStatusCode, "
    "OrderReference (OrderReferenceType)",
    "ItemPropertyRangeType: MinimumValue, MaximumValue",
    "ItemPropertyGroupType: ID, Name_ (\"Name\"), ImportanceCode",
    "TaxCategoryType: Name_ (\"Name\"), TaxExemptionReasonCode, TaxExemptionReason, "
    "TaxScheme (TaxSchemeType)",
    "TaxSubtotalType: TaxableAmount, TaxAmount, CalculationSequenceNumeric, "
    "TransactionCurrencyTaxAmount, Percent, BaseUnitMeasure, PerUnitAmount, "
    "TaxCategory (TaxCategoryType)",
    "PriceType: PriceAmount",
    "CommodityClassificationType: ItemClassificationCode",
    "ItemIdentificationType: ID",
    "AttachmentType: EmbeddedDocumentBinaryObject, ExternalReference (ExternalReferenceType)",
    "OrderReferenceType: ID, SalesOrderID, IssueDate, OrderTypeCode, "
    "DocumentReference (DocumentReferenceType)",
    "LocationType: ID, Address (AddressType)",
    "AddressType: ID, Postbox, Room, StreetName, BlockName, BuildingName, BuildingNumber, "
    "CitySubdivisionName, CityName, PostalZone, Region, District, Country (CountryType)",
    "PartyNameType: Name_ (\"Name\")",
    "PartyIdentificationType: ID",
    "ExternalReferenceType: URI",
    "PeriodType: StartDate, StartTime, EndDate, EndTime, DurationMeasure, Description",
    "AirTransportType: AircraftID",
    "ItemType: Description, Name_ (\"Name\"), Keyword, BrandName, ModelName, "
    "BuyersItemIdentification (ItemIdentificationType), "
    "SellersItemIdentification (ItemIdentificationType), "
    "ManufacturersItemIdentification (ItemIdentificationType), "
    "AdditionalItemIdentification[] (ItemIdentificationType), OriginCountry (CountryType), "
    "CommodityClassification[] (CommodityClassificationType), ItemInstance[] (ItemInstanceType)",
    "ShipmentType: ID, HandlingCode, HandlingInstructions, GrossWeightMeasure, NetWeightMeasure, "
    "GrossVolumeMeasure, NetVolumeMeasure, TotalGoodsItemQuantity, TotalTransportHandlingUnitQuantity, "
    "InsuranceValueAmount, DeclaredCustomsValueAmount, DeclaredForCarriageValueAmount, "
    "DeclaredStatisticsValueAmount, FreeOnBoardValueAmount, SpecialInstructions[], "
    "GoodsItem[] (GoodsItemType), ShipmentStage[] (ShipmentStageType), Delivery (DeliveryType), "
    "TransportHandlingUnit[] (TransportHandlingUnitType), ReturnAddress (AddressType), "
    "FirstArrivalPortLocation (LocationType), LastExitPortLocation (LocationType)",
    "DeliveryType: ID, Quantity, ActualDeliveryDate, ActualDeliveryTime, LatestDeliveryDate, "
    "LatestDeliveryTime, TrackingID, DeliveryAddress (AddressType), "
    "AlternativeDeliveryLocation (LocationType), EstimatedDeliveryPeriod (PeriodType), "
    "CarrierParty (PartyType), DeliveryParty (PartyType), Despatch (DespatchType), "
    "DeliveryTerms[] (DeliveryTermsType), Shipment (ShipmentType)",
    "ShipmentStageType: ID, TransportModeCode, TransportMeansTypeCode, TransitDirectionCode, "
    "Instructions[], TransitPeriod (PeriodType), TransportMeans (TransportMeansType), "
    "DriverPerson[] (PersonType)",
    "TransportHandlingUnitType: ID, TransportHandlingUnitTypeCode, HandlingCode, HandlingInstructions, "
    "HazardousRiskIndicator, TotalGoodsItemQuantity, TotalPackageQuantity, DamageRemarks[], TraceID, "
    "ActualPackage[] (PackageType), TransportEquipment[] (TransportEquipmentType), "
    "TransportMeans[] (TransportMeansType), HazardousGoodsTransit[] (HazardousGoodsTransitType), "
    "MeasurementDimension[] (DimensionType), MinimumTemperature (TemperatureType), "
    "MaximumTemperature (TemperatureType), FloorSpaceMeasurementDimension (DimensionType), "
    "PalletSpaceMeasurementDimension (DimensionType), "
    "ShipmentDocumentReference[] (DocumentReferenceType), "
    "CustomsDeclaration[] (CustomsDeclarationType)",
    "ItemInstanceType: ProductTraceID, ManufactureDate, ManufactureTime, BestBeforeDate, "
    "RegistrationID, SerialID, AdditionalItemProperty[] (ItemPropertyType), "
    "LotIdentification (LotIdentificationType)",
    "LotIdentificationType: LotNumberID, ExpiryDate, AdditionalItemProperty[] (ItemPropertyType)",
    "StowageType: LocationID, Location[], MeasurementDimension[] (DimensionType)",
    "TransportMeansType: JourneyID, RegistrationNationalityID, RegistrationNationality[], "
    "DirectionCode, TransportMeansTypeCode, TradeServiceCode, Stowage (StowageType), "
    "AirTransport (AirTransportType), RoadTransport (RoadTransportType), "
    "RailTransport (RailTransportType), MaritimeTransport (MaritimeTransportType), "
    "OwnerParty (PartyType), MeasurementDimension[] (DimensionType)",
    "TaxTotalType: TaxAmount, TaxSubtotal[] (TaxSubtotalType)",
    "ItemPropertyType: ID, Name_ (\"Name\"), NameCode, TestMethod, Value, ValueQuantity, "
    "ValueQualifier[], ImportanceCode, ListValue[], UsabilityPeriod (PeriodType), "
    "ItemPropertyGroup[] (ItemPropertyGroupType), RangeDimension (DimensionType), "
    "ItemPropertyRange (ItemPropertyRangeType)",
    "DeliveryUnitType: BatchQuantity, ConsumerUnitQuantity, HazardousRiskIndicator",
    "PriceExtensionType: Amount, TaxTotal[] (TaxTotalType)",
    "PricingReferenceType: OriginalItemLocationQuantity (ItemLocationQuantityType), "
    "AlternativeConditionPrice[] (PriceType)",
    "DependentPriceReferenceType: Percent, LocationAddress (AddressType), "
    "DependentLineReference (LineReferenceType)",
    "MonetaryTotalType: LineExtensionAmount, TaxExclusiveAmount, TaxInclusiveAmount, "
    "AllowanceTotalAmount, ChargeTotalAmount, PayableRoundingAmount, PayableAmount",
    "TransportEquipmentType: ID, TransportEquipmentTypeCode, Description",
    "PackageType: ID, Quantity, ReturnableMaterialIndicator, PackageLevelCode, PackagingTypeCode, "
    "PackingMaterial[], ContainedPackage[] (PackageType), GoodsItem[] (GoodsItemType), "
    "MeasurementDimension[] (DimensionType)",
    "MaritimeTransportType: VesselID, VesselName, RadioCallSignID, ShipsRequirements[], "
    "GrossTonnageMeasure, NetTonnageMeasure, "
    "RegistryCertificateDocumentReference (DocumentReferenceType), RegistryPortLocation (LocationType)",
    "RailTransportType: TrainID, RailCarID",
    "RoadTransportType: LicensePlateID",
    "ExchangeRateType: SourceCurrencyCode, TargetCurrencyCode, CalculationRate, Date",
    "PaymentTermsType: Note, PenaltySurchargePercent, Amount, PenaltyAmount, PaymentDueDate, "
    "SettlementPeriod (PeriodType)",
    "PaymentMeansType: PaymentMeansCode, PaymentDueDate, PaymentChannelCode, InstructionNote, "
    "PayerFinancialAccount (FinancialAccountType), PayeeFinancialAccount (FinancialAccountType)",
    "CustomsDeclarationType: ID, IssuerParty (PartyType)",
    "HazardousGoodsTransitType: TransportEmergencyCardCode, PackingCriteriaCode, "
    "HazardousRegulationCode, InhalationToxicityZoneCode, TransportAuthorizationCode, "
    "MaximumTemperature (TemperatureType), MinimumTemperature (TemperatureType)",
    "DocumentReferenceType: ID, IssueDate, DocumentTypeCode, DocumentType, DocumentDescription[], "
    "Attachment (AttachmentType), ValidityPeriod (PeriodType), IssuerParty (PartyType)",
    "ResponseType: ReferenceID, ResponseCode, Description[]",
    "DimensionType: AttributeID, Measure, Description[], MinimumMeasure, MaximumMeasure",
    "TemperatureType: AttributeID, Measure, Description[]",
    "CreditNoteLineType: ID, UUID, Note[], CreditedQuantity, LineExtensionAmount, TaxPointDate, "
    "AccountingCostCode, AccountingCost, PaymentPurposeCode, FreeOfChargeIndicator, "
    "InvoicePeriod[] (PeriodType), OrderLineReference[] (OrderLineReferenceType), "
    "DiscrepancyResponse[] (ResponseType), DespatchLineReference[] (LineReferenceType), "
    "ReceiptLineReference[] (LineReferenceType), BillingReference[] (BillingReferenceType), "
    "DocumentReference[] (DocumentReferenceType), PricingReference (PricingReferenceType), "
    "OriginatorParty (PartyType), Delivery[] (DeliveryType), PaymentTerms[] (PaymentTermsType), "
    "TaxTotal[] (TaxTotalType), AllowanceCharge[] (AllowanceChargeType), Item (ItemType), "
    "Price (PriceType), DeliveryTerms[] (DeliveryTermsType), SubCreditNoteLine[] (CreditNoteLineType), "
    "ItemPriceExtension (PriceExtensionType)",
    "InvoiceLineType: ID, Note[], InvoicedQuantity, LineExtensionAmount, "
    "OrderLineReference[] (OrderLineReferenceType), DespatchLineReference[] (LineReferenceType), "
    "ReceiptLineReference[] (LineReferenceType), Delivery[] (DeliveryType), "
    "AllowanceCharge[] (AllowanceChargeType), TaxTotal (TaxTotalType), "
    "WithholdingTaxTotal[] (TaxTotalType), Item (ItemType), Price (PriceType), "
    "SubInvoiceLine[] (InvoiceLineType)",
    "GoodsItemType: ID, Description[], HazardousRiskIndicator, DeclaredCustomsValueAmount, "
    "DeclaredForCarriageValueAmount, DeclaredStatisticsValueAmount, FreeOnBoardValueAmount, "
    "InsuranceValueAmount, ValueAmount, GrossWeightMeasure, NetWeightMeasure, ChargeableWeightMeasure, "
    "GrossVolumeMeasure, NetVolumeMeasure, Quantity, RequiredCustomsID, CustomsStatusCode, "
    "CustomsTariffQuantity, CustomsImportClassifiedIndicator, ChargeableQuantity, ReturnableQuantity, "
    "TraceID, Item[] (ItemType), FreightAllowanceCharge[] (AllowanceChargeType), "
    "InvoiceLine[] (InvoiceLineType), Temperature[] (TemperatureType), OriginAddress (AddressType), "
    "MeasurementDimension[] (DimensionType)",
    "BillingReferenceLineType: ID, Amount, AllowanceCharge[] (AllowanceChargeType)",
    "BillingReferenceType: InvoiceDocumentReference (DocumentReferenceType), "
    "SelfBilledInvoiceDocumentReference (DocumentReferenceType), "
    "CreditNoteDocumentReference (DocumentReferenceType), "
    "SelfBilledCreditNoteDocumentReference (DocumentReferenceType), "
    "DebitNoteDocumentReference (DocumentReferenceType), "
    "ReminderDocumentReference (DocumentReferenceType), "
    "AdditionalDocumentReference (DocumentReferenceType), "
    "BillingReferenceLine[] (BillingReferenceLineType)",
    "ItemLocationQuantityType: LeadTimeMeasure, MinimumQuantity, MaximumQuantity, "
    "HazardousRiskIndicator, TradingRestrictions[], ApplicableTerritoryAddress[] (AddressType), "
    "Price (PriceType), DeliveryUnit[] (DeliveryUnitType), ApplicableTaxCategory[] (TaxCategoryType), "
    "Package_ (\"Package\") (PackageType), AllowanceCharge[] (AllowanceChargeType), "
    "DependentPriceReference (DependentPriceReferenceType)",
    "CorporateRegistrationSchemeType: ID, Name_ (\"Name\"), CorporateRegistrationTypeCode, "
    "JurisdictionRegionAddress[] (AddressType)",
    "ContactType: ID, Name_ (\"Name\"), Telephone, Telefax, ElectronicMail, Note, "
    "OtherCommunication[] (CommunicationType)",
    "PartyType: WebsiteURI, EndpointID, IndustryClassificationCode, "
    "PartyIdentification[] (PartyIdentificationType), PartyName (PartyNameType), "
    "PostalAddress (AddressType), PhysicalLocation (LocationType), "
    "PartyTaxScheme (PartyTaxSchemeType), PartyLegalEntity[] (PartyLegalEntityType), "
    "Contact (ContactType), Person (PersonType), AgentParty (PartyType)",
};

// Aggregate element classes: element name and the aggregate type it derives from.
const ElementClass kAggregateElements[] = {
    {"AllowanceCharge", "AllowanceChargeType"},
    {"PaymentAlternativeExchangeRate", "ExchangeRateType"},
    {"PaymentExchangeRate", "ExchangeRateType"},
    {"PricingExchangeRate", "ExchangeRateType"},
    {"TaxExchangeRate", "ExchangeRateType"},
    {"CreditNoteLine", "CreditNoteLineType"},
    {"LegalMonetaryTotal", "MonetaryTotalType"},
    {"TaxTotal", "TaxTotalType"},
    {"SellerSupplierParty", "SupplierPartyType"},
    {"BuyerCustomerParty", "CustomerPartyType"},
    {"PayeeParty", "PartyType"},
    {"AccountingCustomerParty", "CustomerPartyType"},
    {"AccountingSupplierParty", "SupplierPartyType"},
    {"PaymentTerms", "PaymentTermsType"},
    {"PaymentMeans", "PaymentMeansType"},
    {"DeliveryTerms", "DeliveryTermsType"},
    {"Delivery", "DeliveryType"},
    {"TaxRepresentativeParty", "PartyType"},
    {"Signature", "SignatureType"},
    {"DespatchDocumentReference", "DocumentReferenceType"},
    {"BillingReference", "BillingReferenceType"},
    {"OrderReference", "OrderReferenceType"},
    {"DiscrepancyResponse", "ResponseType"},
    {"InvoicePeriod", "PeriodType"},
    {"OriginatorDocumentReference", "DocumentReferenceType"},
    {"StatementDocumentReference", "DocumentReferenceType"},
    {"AdditionalDocumentReference", "DocumentReferenceType"},
    {"ContractDocumentReference", "DocumentReferenceType"},
    {"ReceiptDocumentReference", "DocumentReferenceType"},
};
// Here the parentheses name element classes from kAggregateElements, not aggregate types. So
// "InvoicePeriod[] (InvoicePeriod)" is a repeated property whose items are of the InvoicePeriod
// class, which derives from PeriodType. Each of the 29 element classes is named by exactly one
// property here, and that property bears the class's own name. Bare names such as IssueDate or
// LineCountNumeric are basic elements with no type written down. The text is one literal joined
// from adjacent pieces, so each piece but the last must end with its ", " or two names would run
// together.
const char* const kCreditNoteType =
    "CreditNoteType: UBLVersionID, CustomizationID, ProfileID, ProfileExecutionID, ID, CopyIndicator, "
    "UUID, IssueDate, IssueTime, TaxPointDate, CreditNoteTypeCode, Note[], DocumentCurrencyCode, "
    "TaxCurrencyCode, PricingCurrencyCode, PaymentCurrencyCode, PaymentAlternativeCurrencyCode, "
    "AccountingCostCode, AccountingCost, LineCountNumeric, BuyerReference, "
    "InvoicePeriod[] (InvoicePeriod), DiscrepancyResponse[] (DiscrepancyResponse), "
    "OrderReference (OrderReference), BillingReference[] (BillingReference), "
    "DespatchDocumentReference[] (DespatchDocumentReference), "
    "ReceiptDocumentReference[] (ReceiptDocumentReference), "
    "ContractDocumentReference[] (ContractDocumentReference), "
    "AdditionalDocumentReference[] (AdditionalDocumentReference), "
    "StatementDocumentReference[] (StatementDocumentReference), "
    "OriginatorDocumentReference[] (OriginatorDocumentReference), Signature[] (Signature), "
    "AccountingSupplierParty (AccountingSupplierParty), "
    "AccountingCustomerParty (AccountingCustomerParty), PayeeParty (PayeeParty), "
    "BuyerCustomerParty (BuyerCustomerParty), SellerSupplierParty (SellerSupplierParty), "
    "TaxRepresentativeParty (TaxRepresentativeParty), Delivery[] (Delivery), "
    "DeliveryTerms[] (DeliveryTerms), PaymentMeans[] (PaymentMeans), PaymentTerms[] (PaymentTerms), "
    "TaxExchangeRate (TaxExchangeRate), PricingExchangeRate (PricingExchangeRate), "
    "PaymentExchangeRate (PaymentExchangeRate), "
    "PaymentAlternativeExchangeRate (PaymentAlternativeExchangeRate), "
    "AllowanceCharge[] (AllowanceCharge), TaxTotal[] (TaxTotal), "
    "LegalMonetaryTotal (LegalMonetaryTotal), CreditNoteLine[] (CreditNoteLine)";

} // namespace

// Each string is one aggregate type: its name, a colon, then properties separated by ", ". A
// property can carry two parenthesised parts, as in ItemLocationQuantityType's "Package_
// ("Package") (PackageType)": first the XML name, then the aggregate type. Types may name
// themselves, as in PartyType's AgentParty, PackageType's ContainedPackage[], CreditNoteLineType's
// SubCreditNoteLine[] and InvoiceLineType's SubInvoiceLine[]. A bracket without parentheses, such
// as ShipmentType's SpecialInstructions[], is a repeated basic element.
std::span<const char* const> aggregateTypes()
{
    // The span's extent comes from the array itself through std::begin and std::end, so adding or
    // removing a table line needs no separate count kept in step. The span views static storage
    // and stays valid for the whole run. Its items are read-only pointers into string literals.
    return {std::begin(kAggregateTypes), std::end(kAggregateTypes)};
}

// Element classes in table order, and several share one base. PaymentAlternativeExchangeRate,
// PaymentExchangeRate, PricingExchangeRate and TaxExchangeRate all derive from ExchangeRateType,
// and six *DocumentReference names derive from DocumentReferenceType. PayeeParty and
// TaxRepresentativeParty derive from PartyType directly, while the accounting, buyer and seller
// parties go through SupplierPartyType or CustomerPartyType, which wrap a Party. ExchangeRateType,
// MonetaryTotalType and SignatureType are named by no aggregate property and reach the credit note
// only through these classes.
std::span<const ElementClass> aggregateElements()
{
    // Built the same way as aggregateTypes(). Each ElementClass holds two pointers to literals, so
    // copying one copies those pointers and never the text.
    return {std::begin(kAggregateElements), std::end(kAggregateElements)};
}

// Unlike the two accessors above, this returns a single literal rather than a list, because the
// credit note is one type written in the aggregate notation. The pointer refers to a string
// literal: it must not be freed, and it stays valid for the run.
const char* creditNoteType()
{
    return kCreditNoteType;
}

} // namespace kf::integrator::ubl
